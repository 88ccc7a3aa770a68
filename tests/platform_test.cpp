#include <gtest/gtest.h>

#include "platform/application.h"
#include "support/fake_services.h"

using namespace plat;

namespace {

struct Probe : Form {
    explicit Probe(Application& a) : Form(a, "Probe") {}
    TextBox A{*this, "A"};
    TextBox B{*this, "B"};
    CommandButton Press{*this, "Press"};
    std::vector<std::string> log;
    int loads = 0;
    void Form_Load() override { ++loads; }
};

}  // namespace

TEST(Platform, ChangeRunsInsideTheWriteOnlyWhenTheTextDiffers) {
    testing_support::FakeServices s;
    Application app(s);
    std::unique_ptr<Probe> slot;
    Probe& p = app.use(slot, app);
    p.A.Change = [&] {
        p.log.push_back("A:" + p.A.text());
        p.B.setText(p.A.text() + "!");
        p.log.push_back("A done");
    };
    p.B.Change = [&] { p.log.push_back("B:" + p.B.text()); };
    p.A.setText("x");
    p.A.setText("x");
    EXPECT_EQ(p.log, (std::vector<std::string>{"A:x", "B:x!", "A done"}));
    EXPECT_EQ(p.loads, 1);
    app.use(slot, app);
    EXPECT_EQ(p.loads, 1);
}
