#include "forms/pictures.h"
#include "forms/vexlo.h"

namespace forms {

// Every roll frame gets a picture object of its own: a die is told to be rolling by which
// picture it shows, so r6x must stay a frame although it has the pixels of face 6.
// The images only hold their pictures: hidden, off to the right of the client area in
// four columns of seven, and the two frames no roll shows in an eighth row below them.
void VexloForm::loadRollFrames() {
    const auto frames = rollFrames();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        platform::Image* frame = frames[i];
        frame->setVisible(false);
        frame->move(6216 + int(i % 4) * 848, 960 + int(i / 4) * 736, 384, 384);
        frame->setPicture(platform::makePicture(rollFramePicture(frame->name())));
    }
}

}  // namespace forms
