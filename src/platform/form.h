#pragma once
// A window: caption, geometry, icon, its controls, and the handlers the game gives it.
// Windows are created at their first use through Application, which runs Form_Load
// inside that use.
#include <string>
#include <vector>

#include "controls.h"

namespace platform {

class Application;

enum class BorderStyle { None, Sizable, FixedDialog, ToolWindow };
enum class StartUpPosition { Manual, CenterScreen };

// What a view implements to follow a form; the model calls it after every change.
class FormView {
public:
    virtual ~FormView() = default;
    virtual void formChanged() = 0;
    virtual void controlChanged(Control& control) = 0;
    // Draw now, even while a handler is still running (the splash during a load).
    virtual void refresh() = 0;
};

class Form {
public:
    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    const PictureRef& icon() const { return icon_; }
    void setIcon(PictureRef p);

    // Client area in twips.
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);
    // The outer height, title bar and borders included.
    int height() const { return clientHeight_ + nonClientHeight(); }
    void setHeight(int outer) { setClientSize(clientWidth_, outer - nonClientHeight()); }
    int nonClientHeight() const;
    // Screen position of the client area in twips (for a manual start-up position).
    int left() const { return left_; }
    int top() const { return top_; }
    void setPosition(int left, int top);

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle b);
    StartUpPosition startUpPosition() const { return startUpPosition_; }
    void setStartUpPosition(StartUpPosition p);
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool s);
    // Every typed key reaches Form_KeyPress first, whatever control has the focus.
    bool keyPreview = false;
    const Font& font() const { return font_; }
    void setFont(Font f);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void refresh();

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const std::string& name) const;
    Control* activeControl() const { return activeControl_; }

    // The topmost control the player can reach at a client point (twips), or null.
    Control* controlAt(int x, int y) const;

    void attachView(FormView* view) { view_ = view; }
    FormView* view() const { return view_; }

    virtual void Form_Load() {}
    virtual void Form_Unload(int& /*cancel*/) {}
    virtual void Form_Click() {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}

    bool loaded() const { return loaded_; }
    bool unloading() const { return unloading_; }

private:
    friend class Control;
    friend class Application;
    void registerControl(Control* c) { controls_.push_back(c); }
    void controlChanged(Control& c);
    void setActiveControl(Control* c);
    void changed();

    Application& app_;
    std::string name_;
    std::string caption_;
    PictureRef icon_;
    int clientWidth_ = 4800, clientHeight_ = 3600;
    int left_ = 0, top_ = 0;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    StartUpPosition startUpPosition_ = StartUpPosition::Manual;
    bool showInTaskbar_ = true;
    Font font_;
    Color backColor_ = colors::ButtonFace;
    bool visible_ = false;
    std::vector<Control*> controls_;
    Control* activeControl_ = nullptr;
    FormView* view_ = nullptr;
    bool loaded_ = false;
    bool unloading_ = false;
};

}  // namespace platform
