#include "platform/qt/qt_services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>

#include "platform/runtime.h"

namespace platqt {

QtServices::QtServices() : sound_(QCoreApplication::applicationName().toStdString()) { seedRandom(0); }

plat::DateTime QtServices::now() {
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime h = t.time();
    return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
}

std::uint64_t QtServices::highResolutionTicks() {
    return std::uint64_t(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

std::string QtServices::shortDatePattern() { return plat::localeShortDatePattern(); }

double QtServices::random() {
    // The top 53 bits as a fraction: every double in [0, 1) that can come out is below 1.
    return double(generator_() >> 11) * 0x1.0p-53;
}

void QtServices::seedRandom(std::uint64_t seed) {
    const std::uint64_t ticks = highResolutionTicks();
    std::seed_seq seq{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(ticks), std::uint32_t(ticks >> 32)};
    generator_.seed(seq);
}

void QtServices::setButtonTexts(const std::string& ok, const std::string& yes, const std::string& no) {
    ok_ = QString::fromStdString(ok);
    yes_ = QString::fromStdString(yes);
    no_ = QString::fromStdString(no);
}

plat::MsgResult QtServices::messageBox(const plat::MessageBoxRequest& request) {
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    // Names and other texts of the player's are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(request.text));
    box.setWindowTitle(QString::fromStdString(request.title));
    switch (request.icon) {
    case plat::MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case plat::MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case plat::MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case plat::MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case plat::MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    auto button = [&box](QMessageBox::StandardButton which, const QString& text) {
        QPushButton* b = box.addButton(which);
        if (!text.isEmpty()) b->setText(text);
        return b;
    };
    if (request.buttons == plat::MsgButtons::YesNo) {
        QPushButton* yes = button(QMessageBox::Yes, yes_);
        QPushButton* no = button(QMessageBox::No, no_);
        box.setDefaultButton(request.defaultButton == 2 ? no : yes);
        box.exec();
        return box.clickedButton() == yes ? plat::MsgResult::Yes : plat::MsgResult::No;
    }
    QPushButton* ok = button(QMessageBox::Ok, ok_);
    box.setDefaultButton(ok);
    box.exec();
    return plat::MsgResult::OK;
}

std::filesystem::path QtServices::currentDirectory() { return std::filesystem::current_path(); }

}  // namespace platqt
