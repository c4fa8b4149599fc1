#pragma once

class TrelmoTextInput;

// The look of a form's text input: a one-pixel border in the theme's border
// colour around a white field.
class TrelmoTextInputSkin
{
public:
    static constexpr int BORDER_WIDTH = 1;

    static void apply(TrelmoTextInput *input);

    TrelmoTextInputSkin() = delete;
};
