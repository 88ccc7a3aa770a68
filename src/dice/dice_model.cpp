/*
 * Reads a die's face by matching its picture against the form's six free face pictures, then its
 * six held ones, and maps die numbers to the start-face fields.
 */
#include "dice/dice_model.h"

namespace dice {

int freeFace(forms::VexloForm& v, const platform::Image& die) {
    for (int f = 1; f <= 6; ++f)
        if (shows(die, v.facePicture(f))) return f;
    return 0;
}

int heldFace(forms::VexloForm& v, const platform::Image& die) {
    for (int f = 1; f <= 6; ++f)
        if (shows(die, v.heldFacePicture(f))) return f;
    return 0;
}

int shownFace(forms::VexloForm& v, const platform::Image& die) {
    if (int f = freeFace(v, die)) return f;
    return heldFace(v, die);
}

int& startFace(forms::VexloForm& v, int k) {
    std::array<int*, 6> faces{&v.StartFace1, &v.StartFace2, &v.StartFace3, &v.StartFace4, &v.StartFace5, &v.StartFace6};
    // A die number outside 1..6 makes at() throw std::out_of_range.
    return *faces.at(std::size_t(k - 1));
}

}  // namespace dice
