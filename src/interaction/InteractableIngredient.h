// InteractableIngredient: tags a piece of food with the kind of ingredient it is, for cooking.
#pragma once

#include "interaction/RecipeIngredients.h"
#include "platform/scene/Component.h"

class InteractableIngredient : public platform::Component {
public:
    RecipeIngredients IngredientType = RecipeIngredients::TOMATO;  // scene setting

    void Inspect(platform::FieldReport& out) const override;
};
