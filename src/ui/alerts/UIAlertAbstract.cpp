/*
 * Puts texts into an alert and turns button presses into answers. `init` finds the controls and
 * must run before `setUp`, which writes to them and stores the callbacks. One listener on the
 * alert hears its buttons and picks the answer by comparing the event's target.
 */
#include "ui/alerts/UIAlertAbstract.h"

#include "ui/UIController.h"
#include "utils/Locale.h"

namespace korvath {

void UIAlertAbstract::init() {
    tfHeader = requireText(*this, "ui_al_header_txt_");
    tfMessage = requireText(*this, "ui_al_message_txt_");
    btnOk = getChildByName<platform::Button>("ui_al_btn_ok");
    btnCancel = getChildByName<platform::Button>("ui_al_btn_cancel");
    addEventListener(this, platform::Event::TRIGGERED,
                     [this](platform::Event& event) { onButton(event.targetAs<platform::Button>()); });
    UIWindow::init();
}

void UIAlertAbstract::setUp(std::string_view message, std::string_view header, Callback onOk, Callback onCancel) {
    tfMessage->setText(Locale::translate(message, true));
    tfHeader->setText(Locale::translate(header, true));
    cbOk = std::move(onOk);
    cbCancel = std::move(onCancel);
}

void UIAlertAbstract::onButton(const platform::Button* button) {
    // A copy, since the answer may set this very alert up anew.
    const Callback answer = button == btnOk.get() ? cbOk : button == btnCancel.get() ? cbCancel : nullptr;
    // Closed first, since an answer may open another window, which would then be the top one and
    // be closed instead.
    UIController::hideTopWindow();
    if (answer) answer();
}

}  // namespace korvath
