/*
 * Checks the language read from a locale name, the install id kept in PlayerPrefs, the links
 * passed on to a launcher and the limits of the settings. Device is used through static functions,
 * so what a test sets on it has to be put back before the next one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/TestWorld.h"

using platform::Device;
using platform::SystemLanguage;

namespace {

class DeviceTest : public testing_support::WorldTest {
protected:
    // The launcher set in a test refers to that test's local vector, so it must not stay behind.
    void TearDown() override { Device::ResetUrlLauncher(); }
};

TEST_F(DeviceTest, LanguageComesFromTheLocale) {
    // The encoding may be missing, and a well-formed locale of a language not covered gives
    // Unknown, just like an empty one.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_GB.UTF-8", SystemLanguage::English}, {"es_ES.UTF-8", SystemLanguage::Spanish},
        {"pt_BR", SystemLanguage::Portuguese},    {"C", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},            {"ja_JP.UTF-8", SystemLanguage::Unknown},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(Device::LanguageFromLocale(locale), expected) << locale;
}

TEST_F(DeviceTest, InstallIdIsRandomKeptAndRenewedOnlyWhenPrefsAreCleared) {
    const std::string first = Device::deviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(Device::deviceUniqueIdentifier(), first);
    EXPECT_EQ(platform::PlayerPrefs::GetString("DeviceInstallId"), first);
    // The id lives in the prefs, so clearing them makes the next call draw a new one.
    platform::PlayerPrefs::DeleteAll();
    EXPECT_NE(Device::deviceUniqueIdentifier(), first);
}

TEST_F(DeviceTest, OnlyWebAndMailLinksReachTheOpenerAsOneArgument) {
    std::vector<std::string> opened;
    Device::SetUrlLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Device::OpenURL("https://example.org/app?id=1&x=2"));
    EXPECT_TRUE(Device::OpenURL("mailto:hello@example.org"));
    // An allowed scheme is not enough: blanks and line breaks are refused too, and so is text that
    // a program could take for an option.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "--help",
                                "http://x\n; rm -rf ~", "", "market://details?id=x"})
        EXPECT_FALSE(Device::OpenURL(refused)) << refused;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://example.org/app?id=1&x=2");
    EXPECT_TRUE(world.log().Contains("refused to open"));
}

TEST_F(DeviceTest, SettingsStayInTheirRanges) {
    // Values out of range are moved to the nearest limit and not rejected: 9 becomes 2, and a rate
    // of 1 becomes 15.
    Device::SetQualityLevel(9);
    EXPECT_EQ(Device::qualityLevel(), 2);
    Device::SetTargetFrameRate(1);
    EXPECT_EQ(Device::targetFrameRate(), 15);
    Device::SetTargetFrameRate(60);
    Device::ForceReachability(platform::NetworkReachability::NotReachable);
    EXPECT_EQ(Device::internetReachability(), platform::NetworkReachability::NotReachable);
    // A forced value stays until it is cleared, so it must not reach later tests.
    Device::ClearForcedReachability();
}

}  // namespace
