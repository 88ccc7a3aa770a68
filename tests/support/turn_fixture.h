#pragma once
// A game under way from the setup dialog, whose rows are scored by their own buttons'
// clicks: the dice and the last roll's evaluation are laid out so that the row's rule
// writes the wanted score, and the click itself closes the turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dice/dice_model.h"
#include "support/row_names.h"
#include "support/setup_fixture.h"

namespace testing_support {

class TurnFixture : public SetupFixture {
protected:
    explicit TurnFixture(texts::Edition edition = texts::Edition::Norwegian) : SetupFixture(edition) {}

    forms::VexloForm& v() { return vexlo(); }

    // Rows 1..20 as the sheet shows them.
    platform::TextBox& rowBox(int row) { return v().scoreBox(row); }
    platform::CommandButton& rowButton(int row) { return v().rowButton(row); }

    // The row's own click, with the dice as they lie, after a roll in this turn.
    void clickRow(int row) {
        v().turnPanel().setVisible(false);
        rowButton(row).setVisible(true);
        rowButton(row).setEnabled(true);
        program.click(rowButton(row));
    }

    // Scores `points` in the row through its click. Rows 1 to 6 take multiples of their
    // face, rows that read a pair, triple or more of the evaluation any number, the
    // straights their fixed value, the tower and chance a sum of six dice (6 to 36), the
    // hut 0, six alike 100; every row but the chance takes 0.
    void score(int row, const std::string& points) {
        const int p = std::stoi(points);
        forms::VexloForm& w = v();
        w.FirstPair = w.SecondPair = w.ThirdPair = w.FirstTriple = w.SecondTriple = w.FourAlike = w.FiveAlike = {};
        for (platform::CommandButton* b : w.rowButtons()) b->setFontItalic(false);
        const bool any = p != 0;
        if (row <= 6) {
            ASSERT_TRUE(p % row == 0 && p / row <= 6) << rowName(row) << " cannot score " << p;
            const int other = row == 6 ? 5 : 6;
            std::vector<int> faces(6, other);
            for (int k = 0; k < p / row; ++k) faces[std::size_t(k)] = row;
            setFaces(faces);
        } else if (row == 7) {
            if (any) w.FirstPair = p;
        } else if (row == 8) {
            if (any) w.FirstPair = p - p / 2, w.SecondPair = p / 2;
        } else if (row == 9) {
            if (any) w.FirstPair = p - 2 * (p / 3), w.SecondPair = w.ThirdPair = p / 3;
        } else if (row == 10) {
            if (any) w.FirstTriple = p;
        } else if (row == 11) {
            if (any) w.FourAlike = p;
        } else if (row == 12) {
            if (any) w.FiveAlike = p;
        } else if (row >= 13 && row <= 15) {
            ASSERT_TRUE(!any || p == 2 + row) << rowName(row) << " cannot score " << p;
            rowButton(row).setFontItalic(any);
        } else if (row == 16) {
            ASSERT_FALSE(any) << "the fixture scores the hut 0 only";
        } else if (row == 17) {
            if (any) w.FirstTriple = p - p / 2, w.SecondTriple = p / 2;
        } else if (row == 18 && !any) {
        } else if (row == 18 || row == 19) {
            ASSERT_TRUE(p >= 6 && p <= 36) << rowName(row) << " cannot score " << p;
            rowButton(row).setFontItalic(row == 18);
            std::vector<int> faces;
            for (int left = p, k = 6; k > 0; --k) {
                faces.push_back(std::min(6, left - (k - 1)));
                left -= faces.back();
            }
            setFaces(faces);
        } else {
            ASSERT_TRUE(p == 0 || p == 100) << "six alike cannot score " << p;
            setFaces(any ? std::vector<int>(6, 4) : std::vector<int>{1, 2, 3, 4, 5, 6});
        }
        clickRow(row);
        // The end of a game of several players clears the sheet to dashes.
        if (rowBox(row).text() != "-") {
            EXPECT_EQ(rowBox(row).text(), points) << rowName(row);
        }
    }
    void closeTurn() {
        program.dispatch([&] { v().IstedenforCommand23(); });
    }
    void handOver() { program.click(v().handOverButton()); }

    // Every row but the given one scored at once, as if played already; no turn closes.
    void fillAllBut(int openRow, const std::string& points = "0") {
        for (int row = 1; row <= 20; ++row)
            if (row != openRow) {
                rowBox(row).setText(points);
                rowButton(row).setVisible(false);
            }
    }

    // Free dice, 1 to 6.
    void setFaces(const std::vector<int>& faces) {
        for (std::size_t k = 0; k < faces.size(); ++k) dice::show(v().die(int(k) + 1), v().facePicture(faces[k]));
    }

    void soundOn() { program.toolbarClick(v().toolbar().button("Lydpå")); }
    std::vector<std::string> played() const { return services.recorder.played(); }
    void forgetSounds() { services.recorder.events.clear(); }
};

}  // namespace testing_support
