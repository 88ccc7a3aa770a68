/*
 * Owns the forms made through use and tracks which are loaded, and funnels every outside action
 * through dispatch. Dispatch counts how deeply calls nest and turns ProgramEnded or an unhandled
 * RuntimeError into the ended state. Unloading a form does not destroy it on the spot: its view
 * and the form itself are parked until the outermost dispatch returns, when finish frees them and
 * reports the end once.
 */
#include "application.h"

#include <algorithm>

namespace platform {

Application::Application(Services& services) : services_(services) {}

Application::~Application() {
    // Views go first: they point at the forms.
    for (auto& o : owned_) o.view.reset();
    // Parked views go before the members are torn down; being declared last, deadViews_ would also
    // be destroyed before graveyard_'s forms.
    deadViews_.clear();
}

// The release closure moves the form out of the caller's slot. That leaves the slot null, so the
// next use creates a fresh form.
void Application::adopt(Form& form, std::function<std::unique_ptr<Form>()> release) {
    form.loaded_ = true;
    loaded_.push_back(&form);
    Owned o{&form, std::move(release), nullptr};
    if (viewFactory) {
        o.view = viewFactory(form);
        form.attachView(o.view.get());
    }
    owned_.push_back(std::move(o));
}

void Application::unload(Form& form) {
    // A second unload of the same form, for example from inside its own Form_Unload, returns here
    // and does nothing.
    if (!form.loaded_ || form.unloading_) return;
    form.unloading_ = true;
    int cancel = 0;
    try {
        form.Form_Unload(cancel);
    } catch (...) {
        form.unloading_ = false;
        throw;
    }
    if (cancel) {
        form.unloading_ = false;
        return;
    }
    form.setVisible(false);
    form.loaded_ = false;
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &form), loaded_.end());
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](const Owned& o) { return o.form == &form; });
    if (it != owned_.end()) {
        form.attachView(nullptr);
        // The form may be running one of its own handlers: keep it alive until the
        // outermost dispatch returns.
        deadViews_.push_back(std::move(it->view));
        // After release the slot is empty, but the form lives on in graveyard_ until finish clears
        // it.
        graveyard_.push_back(it->release());
        owned_.erase(it);
    }
}

void Application::end() {
    // This is set before the throw, so a handler that catches everything still leaves the program
    // ended.
    ended_ = true;
    throw ProgramEnded{};
}

std::string Application::runtimeErrorText(const RuntimeError& e) const {
    return "Run-time error '" + std::to_string(e.number()) + "':\n\n" + e.what();
}

void Application::dispatch(const std::function<void()>& call) {
    // Once the program has ended, every later outside call is dropped.
    if (ended_) return;
    {
        // Any other exception passes on to the caller; the level it leaves must still be
        // counted off, or no later call would ever be the outermost again.
        struct Level {
            int& depth;
            explicit Level(int& d) : depth(d) { ++depth; }
            ~Level() { --depth; }
        } level(depth_);
        try {
            call();
        } catch (const ProgramEnded&) {
            ended_ = true;
        } catch (const RuntimeError& e) {
            // Only the first unhandled error is shown. ended_ is set before the box opens, so any
            // dispatch that happens while it is open is ignored, and a failure of the box itself
            // is swallowed.
            if (!ended_) {
                ended_ = true;
                try {
                    msgBox(runtimeErrorText(e), MsgButtons::OK, MsgIcon::Critical);
                } catch (...) {
                }
            }
        }
    }
    // Nested calls defer cleanup. For example, clickAt dispatches click: the inner call returns at
    // depth 1, and only the outer one, back at 0, runs finish.
    if (depth_ == 0) finish();
}

void Application::finish() {
    deadViews_.clear();
    graveyard_.clear();
    // Closing the last window ends the program; onEnded is called at most once.
    if (loaded_.empty()) ended_ = true;
    if (ended_ && !endNotified_) {
        endNotified_ = true;
        if (onEnded) onEnded();
    }
}

void Application::click(Control& control) {
    dispatch([&] {
        if (!control.reachable()) return;
        // The option is selected and the focus moved before the Click handler runs, so the handler
        // sees both.
        if (control.kind() == ControlKind::OptionButton) static_cast<OptionButton&>(control).setValue(true);
        if (control.isFocusable()) control.setFocus();
        if (control.Click) control.Click();
    });
}

void Application::clickAt(Form& form, int x, int y) {
    dispatch([&] {
        if (!form.loaded() || !form.visible()) return;
        Control* c = form.controlAt(x, y);
        if (!c) {
            form.Form_Click();
            return;
        }
        click(*c);
    });
}

void Application::clickForm(Form& form) {
    dispatch([&] {
        if (form.loaded() && form.visible()) form.Form_Click();
    });
}

void Application::typeText(TextBox& box, const std::string& text) {
    dispatch([&] {
        // A read-only box ignores typing. setText then runs Change only if the text actually
        // differs.
        if (!box.reachable() || box.readOnly()) return;
        box.setFocus();
        box.setText(text);
    });
}

void Application::keyPress(Control& target, int keyAscii) {
    dispatch([&] {
        Form& form = target.form();
        if (!form.loaded() || !form.visible()) return;
        // With key preview on, the form sees the key first. Zeroing keyAscii or unloading the form
        // stops the key there; only a text box target gets it afterwards.
        if (form.keyPreview) {
            form.Form_KeyPress(keyAscii);
            if (keyAscii == 0 || !form.loaded()) return;
        }
        if (!target.reachable()) return;
        if (target.kind() == ControlKind::TextBox) {
            auto& box = static_cast<TextBox&>(target);
            if (box.KeyPress) box.KeyPress(keyAscii);
        }
    });
}

void Application::keyPress(Form& form, int keyAscii) {
    dispatch([&] {
        if (form.loaded() && form.visible()) form.Form_KeyPress(keyAscii);
    });
}

void Application::tick(Timer& timer) {
    dispatch([&] {
        // The check is on the form, not on reachable, because timers are created hidden.
        if (timer.form().loaded() && timer.enabled() && timer.interval() > 0 && timer.Tick) timer.Tick();
    });
}

void Application::toolbarClick(ToolbarButton& button) {
    dispatch([&] {
        Toolbar& bar = button.bar();
        if (!bar.reachable() || button.style() == ToolbarButtonStyle::Separator) return;
        if (bar.ButtonClick) bar.ButtonClick(button);
    });
}

void Application::scroll(Slider& slider, int value) {
    dispatch([&] {
        if (!slider.reachable()) return;
        // Scroll runs even when clamping leaves the value unchanged.
        slider.setValue(value);
        if (slider.Scroll) slider.Scroll();
    });
}

void Application::closeBox(Form& form) {
    dispatch([&] { unload(form); });
}

MsgResult Application::msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, int defaultButton,
                              const std::string& title) {
    MessageBoxRequest r{text, buttons, icon, defaultButton, title.empty() ? applicationTitle : title};
    return services_.messageBox(r);
}

double Application::rnd() {
    double r = services_.random();
    // The generator's contract is [0, 1); hold it to that even for a careless source.
    if (!(r >= 0.0) || r >= 1.0) r = 0.0;
    return r;
}

void Application::randomize() { services_.seedRandom(services_.highResolutionTicks()); }

}  // namespace platform
