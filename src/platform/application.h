#pragma once
// The program as the platform runs it: its windows, created at first use; the one
// dispatcher through which every outside call (click, key, tick, close box) enters;
// ending the program; run-time errors nobody handles; message boxes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "errors.h"
#include "form.h"
#include "services.h"

namespace platform {

// Thrown by Application::end(); only the dispatcher catches it, so no further statement
// of any running handler executes.
struct ProgramEnded {};

class Application {
public:
    explicit Application(Services& services);
    virtual ~Application();

    Services& services() const { return services_; }

    // Title of message boxes that are given none.
    std::string applicationTitle;

    // Creates the form on its first use (running Form_Load inside this call) and returns it.
    template <class F, class... Args>
    F& use(std::unique_ptr<F>& slot, Args&&... args) {
        if (!slot) {
            slot = std::make_unique<F>(std::forward<Args>(args)...);
            F* form = slot.get();
            adopt(*form, [&slot]() -> std::unique_ptr<Form> { return std::move(slot); });
            form->Form_Load();
        }
        return *slot;
    }

    // Runs the form's Form_Unload; unless it cancels, the form goes away (its next use
    // creates it anew). A form already being unloaded is left alone.
    void unload(Form& form);

    // Ends the program at once: nothing after this call runs, no unload handler, nothing saved.
    [[noreturn]] void end();
    bool ended() const { return ended_; }

    // Every call from outside enters here. Ending and unhandled run-time errors stop at
    // this boundary; after the outermost call the program ends if no window is left.
    void dispatch(const std::function<void()>& call);

    // The player's actions, each through the dispatcher; a control the player cannot
    // reach (hidden, disabled, on a hidden form or inside such a container) ignores them.
    void click(Control& control);
    void clickAt(Form& form, int x, int y);
    void clickForm(Form& form);
    void typeText(TextBox& box, const std::string& text);
    void keyPress(Control& target, int keyAscii);
    // A typed key while no control of the form has the focus: the form's own KeyPress.
    void keyPress(Form& form, int keyAscii);
    void tick(Timer& timer);
    void toolbarClick(ToolbarButton& button);
    void scroll(Slider& slider, int value);
    void closeBox(Form& form);

    MsgResult msgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                     int defaultButton = 1, const std::string& title = {});
    // Rnd and Randomize.
    double rnd();
    void randomize();

    const std::vector<Form*>& loadedForms() const { return loaded_; }

    // Views: created for each form when it comes into being.
    std::function<std::unique_ptr<FormView>(Form&)> viewFactory;
    // Told once, when the program has ended.
    std::function<void()> onEnded;

protected:
    // The platform's message for an error no handler took.
    virtual std::string runtimeErrorText(const RuntimeError& e) const;

private:
    void adopt(Form& form, std::function<std::unique_ptr<Form>()> release);
    void finish();

    Services& services_;
    std::vector<Form*> loaded_;
    struct Owned {
        Form* form;
        std::function<std::unique_ptr<Form>()> release;
        std::unique_ptr<FormView> view;
    };
    std::vector<Owned> owned_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    std::vector<std::unique_ptr<FormView>> deadViews_;
    int depth_ = 0;
    bool ended_ = false;
    bool endNotified_ = false;
};

}  // namespace platform
