#pragma once
// Ways out of the program besides the main window's own unload.

namespace forms {
class VexloForm;
}

namespace program {
class Program;
}

namespace game {

// Saves the lists and the sound setting, once the high-score window has been loaded, and
// ends the program at once. Used where the player leaves while the main window is hidden.
[[noreturn]] void quit(program::Program& program);

// The end over a list date that cannot be read, during the main window's load: one of the
// two date messages, then the end at once, with nothing saved.
[[noreturn]] void stopOverDates(forms::VexloForm& vexlo);

}  // namespace game
