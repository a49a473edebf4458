#pragma once

#include "ui/UIWindow.h"

namespace korvath {

/// A header, a message and up to two buttons. Each alert is one shared window: showing it again replaces its content.
class UIAlertAbstract : public UIWindow {
public:
    using Callback = std::function<void()>;

    void init() override;
    /// `message` and `header` are text ids, or texts already composed.
    void setUp(std::string_view message, std::string_view header = "", Callback onOk = {}, Callback onCancel = {});

private:
    void onButton(const platform::Button* button);

    Callback cbOk;
    Callback cbCancel;
    TextFieldPtr tfHeader;
    TextFieldPtr tfMessage;
    ButtonPtr btnOk;  ///< either button is null in an alert that lacks it
    ButtonPtr btnCancel;
};

// The four alerts differ in their art alone.
class UIAlertOkCancel final : public UIAlertAbstract {};
class UIAlertYesNo final : public UIAlertAbstract {};
class UIAlertInfo final : public UIAlertAbstract {};
class UIAlertWait final : public UIAlertAbstract {};

}  // namespace korvath
