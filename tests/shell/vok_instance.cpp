// A second instance of the program for the tests, offscreen in the current directory: it logs in
// with its first argument, then changes the password to each of the others in turn (rounds of
// them; 0 rounds: until it is killed). Prints "registered <n>" after each stored change and
// "box <title>|<text>" for every message box. With the arguments "first <password>" it registers
// the password on the sheet that the program shows first, prints "sheet <class>" and ends.
#include "report/registration.h"
#include "runtime/app/standard_objects.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/window_registry.h"
#include "screens/registration.h"
#include "shell/globals.h"
#include "shell/registration.h"
#include "shell/switch_sheet.h"
#include "shell/vok_application.h"
#include "shell/w_login.h"
#include "shell/w_reg.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    const bool first = args.size() == 2 && args[0] == "first";
    if (args.size() < 3 && !first)
        return 2;
    const int rounds = args[0].toInt();
    QString current = args[1];
    const QStringList next = args.mid(2);

    vok::set_message_box_hook([](const vok::MessageRecord& r) { say("box " + r.title + "|" + r.text); });
    vok::shell::register_shell();
    vok::screens::register_screens();
    vok::report::register_report();
    vok::vok_application application;
    // It waits for the other instance's lock as long as it takes, so that a loaded machine
    // cannot make it fail; the test's time limit bounds the run.
    vok::sqlca.setBusyTimeout(10 * 60 * 1000);
    application.open(QString());
    vok::close_window("w_start");
    if (first) {
        auto* reg = vok::find_window_as<vok::w_reg>("w_reg");
        if (!reg)
            return 4;
        reg->sle_1->setText(args[1]);
        reg->sle_2->setText(args[1]);
        reg->p_2_clicked();
        say("sheet " + (vok::gs_winname ? vok::gs_winname->className() : QString()));
        vok::destroy_all_windows();
        return 0;
    }
    for (int i = 0; rounds == 0 || i < rounds; ++i) {
        auto* login = vok::find_window_as<vok::w_login>("w_login");
        if (!login)
            return 3;
        login->sle_1->setText(current);
        login->p_2_clicked();
        vok::switch_sheet("w_reg");
        auto* reg = vok::find_window_as<vok::w_reg>("w_reg");
        if (!reg)
            return 4;
        const QString password = next[i % next.size()];
        reg->sle_1->setText(password);
        reg->sle_2->setText(password);
        reg->p_2_clicked();
        if (vok::gs_winname && vok::gs_winname->className() == "w_login") {
            current = password;
            say("registered " + QString::number(i % next.size()));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    vok::destroy_all_windows();
    return 0;
}
