// The program as main() runs it, in the current directory, on the display that the test puts it
// on (QT_QPA_PLATFORM=xcb), answering the test's questions, one a line on its standard input;
// each answer ends with the line "end":
//   windows  "window <name> <id>" for each top-level window shown: the window's class, or "box"
//            for a message box
//   sheet    the frame's sheet: "sheet <class>"; "viewport x y w h", the frame's client area
//            less its scroll bars; "scroll <h> <h max> <v> <v max>"; "design x y w h", the sheet's
//            design rectangle; "control <what> x y w h" for each of its controls (a picture by its
//            file name): every rectangle on the screen
#include "report/registration.h"
#include "runtime/app/application.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/mdi_client.h"
#include "runtime/ui/picture.h"
#include "runtime/ui/single_line_edit.h"
#include "runtime/ui/window_registry.h"
#include "screens/registration.h"
#include "shell/globals.h"
#include "shell/registration.h"
#include "shell/vok_application.h"
#include "shell/w_start.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

namespace {

QString rect_text(const QRect& r) {
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect on_screen(const QWidget& widget, const QRect& rect) {
    return QRect(widget.mapToGlobal(rect.topLeft()), rect.size());
}

QString window_name(const QWidget& widget) {
    if (qobject_cast<const QMessageBox*>(&widget))
        return "box";
    for (const char* name : {"w_start", "w_main", "w_print"}) {
        if (const vok::Window* window = vok::find_window(name); window && window->widget() == &widget)
            return name;
    }
    return "other";
}

QStringList windows() {
    QStringList lines;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            lines << "window " + window_name(*widget) + " " + QString::number(widget->winId());
    }
    return lines;
}

QString control_name(const QWidget& control) {
    if (const auto* picture = dynamic_cast<const vok::Picture*>(&control))
        return picture->picturename().section('\\', -1);
    if (const auto* table = qobject_cast<const vok::dw::DataWindowControl*>(&control))
        return table->dataobject();
    if (dynamic_cast<const vok::SingleLineEdit*>(&control))
        return "sle";
    return QString::fromLatin1(control.metaObject()->className());
}

QStringList sheet() {
    const vok::Window* frame = vok::find_window("w_main");
    const vok::Window* sheet = vok::gs_winname.data();
    if (!frame || !frame->mdiClient() || !sheet)
        return {};
    const vok::MdiClient& client = *frame->mdiClient();
    QRect viewport = client.rect();
    QString scroll = "scroll";
    for (const QScrollBar* bar : client.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible() && bar->orientation() == Qt::Horizontal)
            viewport.setBottom(bar->geometry().top() - 1);
        if (bar->isVisible() && bar->orientation() == Qt::Vertical)
            viewport.setRight(bar->geometry().left() - 1);
    }
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const QScrollBar* bar : client.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->orientation() == orientation)
                scroll += QStringLiteral(" %1 %2").arg(bar->value()).arg(bar->maximum());
        }
    }
    const QWidget& widget = *sheet->widget();
    const QRect design =
        vok::units_to_pixels(0, 0, sheet->width(), sheet->height(), vok::screen_dpi_x(), vok::screen_dpi_y());
    QStringList lines = {"sheet " + sheet->className(), "viewport " + rect_text(on_screen(client, viewport)),
                         scroll, "design " + rect_text(on_screen(widget, design))};
    for (const QWidget* control : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        lines << "control " + control_name(*control) + " " +
                     rect_text(on_screen(widget, control->geometry()));
    return lines;
}

// Answers each whole line that has come in on the standard input.
void answer(QByteArray& pending) {
    char buffer[256];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        QCoreApplication::exit(n == 0 ? 0 : 1);
        return;
    }
    pending.append(buffer, n);
    for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
        const QByteArray question = pending.left(end).trimmed();
        pending.remove(0, end + 1);
        QStringList lines = question == "windows" ? windows() : question == "sheet" ? sheet() : QStringList();
        lines << "end";
        QTextStream(stdout) << lines.join('\n') << '\n' << Qt::flush;
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    vok::preload_intro_picture();
    vok::shell::register_shell();
    vok::screens::register_screens();
    vok::report::register_report();
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&pending] { answer(pending); });
    vok::vok_application application;
    return vok::run_application(application, argc, argv);
}
