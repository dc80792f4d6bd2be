// The program on screens of 800x600 and 1024x768 through the real window system (Xvfb and
// openbox), used by the mouse and the keyboard as a user would: each window on the screen, every
// control of step 1 and step 2 reachable by scrolling the frame's client area with the wheel, a
// new sheet at scroll 0.
#include "tests/shell/shell_fixture.h"
#include "tests/support/placement_checks.h"
#include "tests/support/window_system.h"

#include "runtime/ui/non_client_margins.h"

#include <QProcess>
#include <QTest>

#include <optional>
#include <vector>

using namespace vok;
using namespace vok::test;

namespace {

constexpr int kAnswerMs = 10000;
constexpr int kWindowMs = 20000;

// What the program says of its sheet (see vok_on_screen.cpp).
struct SheetView {
    QString sheet;
    QRect viewport;
    int h = 0;
    int hMax = 0;
    int v = 0;
    int vMax = 0;
    QRect design;
    std::vector<std::pair<QString, QRect>> controls;

    QRect control(const QString& name) const {
        for (const auto& [what, rect] : controls)
            if (what == name)
                return rect;
        return {};
    }
};

QRect read_rect(const QStringList& words, int from) {
    return QRect(words.value(from).toInt(), words.value(from + 1).toInt(), words.value(from + 2).toInt(),
                 words.value(from + 3).toInt());
}

// The program on the screen, and its answers.
class Program {
public:
    Program(const WindowSystem& screen) {
        m_process.setProcessEnvironment(screen.environment());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(VOK_ON_SCREEN), QStringList());
    }
    ~Program() {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool started() { return m_process.waitForStarted(); }

    QStringList ask(const QByteArray& question) {
        m_process.write(question + '\n');
        QStringList lines;
        QDeadlineTimer deadline(kAnswerMs);
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                if (line == "end")
                    return lines;
                lines << line;
            }
            m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        }
        ADD_FAILURE() << "no answer to " << question.toStdString();
        return lines;
    }
    // The id of the top-level window `name` once it shows, or 0.
    WId waitForWindow(const QString& name) {
        QDeadlineTimer deadline(kWindowMs);
        while (!deadline.hasExpired()) {
            for (const QString& line : ask("windows")) {
                const QStringList words = line.split(' ');
                if (words.value(1) == name)
                    return WId(words.value(2).toULongLong());
            }
            QTest::qWait(50);
        }
        return 0;
    }
    SheetView sheet() {
        SheetView view;
        for (const QString& line : ask("sheet")) {
            const QStringList words = line.split(' ');
            if (words[0] == "sheet")
                view.sheet = words.value(1);
            else if (words[0] == "viewport")
                view.viewport = read_rect(words, 1);
            else if (words[0] == "design")
                view.design = read_rect(words, 1);
            else if (words[0] == "control")
                view.controls.emplace_back(words.value(1), read_rect(words, 2));
            else if (words[0] == "scroll") {
                view.h = words.value(1).toInt();
                view.hMax = words.value(2).toInt();
                view.v = words.value(3).toInt();
                view.vMax = words.value(4).toInt();
            }
        }
        return view;
    }
    SheetView waitForSheet(const QString& name) {
        QDeadlineTimer deadline(kWindowMs);
        SheetView view = sheet();
        while (view.sheet != name && !deadline.hasExpired()) {
            QTest::qWait(50);
            view = sheet();
        }
        return view;
    }

private:
    QProcess m_process;
};

// A window's outer frame once the window manager has framed it and the program has placed it:
// the same on three looks in a row.
QRect settled_frame(const WindowSystem& screen, WId window) {
    QRect last;
    int same = 0;
    QDeadlineTimer deadline(kWindowMs);
    while (same < 3 && !deadline.hasExpired()) {
        QTest::qWait(100);
        const QRect now = screen.outerFrame(window);
        same = now == last && !now.isNull() ? same + 1 : 0;
        last = now;
    }
    return last;
}

class SmallScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        m_folder->linkImages();
        storePassword("pw");
    }

    // Clicks the middle of a rectangle on the screen, which must show there.
    void click(const QRect& target) {
        ASSERT_TRUE(m_visible.contains(target.center()))
            << target.x() << "," << target.y() << " is not in view";
        ASSERT_TRUE(m_screen->xdotool({"mousemove", QString::number(target.center().x()),
                                       QString::number(target.center().y()), "click", "1"}));
    }
    void type(const QString& text) { ASSERT_TRUE(m_screen->xdotool({"type", "--delay", "20", text})); }

    // Turns the mouse wheel over the client area's left edge, away from any control that
    // scrolls itself, until the frame's scroll bar stands at `end` (0 or its maximum).
    SheetView wheelTo(Program& program, Qt::Orientation orientation, bool toEnd) {
        SheetView view = program.sheet();
        const QPoint over(view.viewport.left() + 10, view.viewport.center().y());
        const QString button = orientation == Qt::Vertical ? (toEnd ? "5" : "4") : (toEnd ? "7" : "6");
        for (int turn = 0; turn < 40; ++turn) {
            const int value = orientation == Qt::Vertical ? view.v : view.h;
            const int end = toEnd ? (orientation == Qt::Vertical ? view.vMax : view.hMax) : 0;
            if (value == end)
                return view;
            EXPECT_TRUE(m_screen->xdotool({"mousemove", QString::number(over.x()), QString::number(over.y()),
                                           "click", "--repeat", "3", "--delay", "30", button}));
            QTest::qWait(100);
            view = program.sheet();
            if ((orientation == Qt::Vertical ? view.v : view.h) == value) {
                ADD_FAILURE() << "the wheel does not scroll the frame's client area";
                return view;
            }
        }
        ADD_FAILURE() << "the wheel never reached the end";
        return view;
    }

    // Scrolls to the top-left and the bottom-right corner and checks that every control of the
    // sheet can be brought into view: on the screen, in the client area, outside its bars. A
    // sheet that fits its area without scrolling fills it; in that direction it may lose no more
    // than the caption and borders it is designed with and is shown without.
    void expectEveryControlReachable(Program& program, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        const SheetView start = program.sheet();
        ASSERT_EQ(start.sheet, name);
        EXPECT_EQ(start.h, 0) << "a sheet opens at its left edge";
        EXPECT_EQ(start.v, 0) << "a sheet opens at its top";
        wheelTo(program, Qt::Vertical, true);
        const SheetView end = wheelTo(program, Qt::Horizontal, true);
        // The area of the sheet (in its own coordinates) that shows at each corner.
        const auto shown = [this](const SheetView& view) {
            return (view.viewport & m_visible).translated(-view.design.topLeft());
        };
        const QRect first = shown(start);
        const QRect last = shown(end);
        const QRect reachable(first.topLeft(), last.bottomRight());
        const QMargins allowance = non_client_margins(WindowType::Main);
        const QRect required(
            0, 0, start.design.width() - (end.hMax == 0 ? allowance.left() + allowance.right() : 0),
            start.design.height() - (end.vMax == 0 ? allowance.top() + allowance.bottom() : 0));
        for (const auto& [what, rect] : start.controls) {
            const QRect part = rect.translated(-start.design.topLeft()) & required;
            if (part.isEmpty())
                continue;
            EXPECT_TRUE(reachable.contains(part))
                << what.toStdString() << " at " << part.x() << "," << part.y() << " " << part.width() << "x"
                << part.height() << " beyond the reach of " << reachable.right() << "," << reachable.bottom();
        }
    }

    std::optional<WindowSystem> m_screen;
    QRect m_visible; // the frame's own area on the screen
};

} // namespace

TEST_F(SmallScreensTest, EveryWindowOnTheScreenEveryControlInReachEveryNewSheetAtItsTopLeft) {
    for (const QSize size : {QSize(800, 600), QSize(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        m_screen.emplace(size);
        ASSERT_TRUE(m_screen->ready()) << m_screen->problem().toStdString();
        const QRect screen = m_screen->screen();
        Program program(*m_screen);
        ASSERT_TRUE(program.started());

        const WId intro = program.waitForWindow("w_start");
        ASSERT_NE(intro, 0u) << "the intro shows";
        expect_placed(screen, settled_frame(*m_screen, intro), true);

        const WId frame = program.waitForWindow("w_main");
        ASSERT_NE(frame, 0u) << "the frame shows";
        const QRect outer = settled_frame(*m_screen, frame);
        expect_placed(screen, outer, true);
        EXPECT_TRUE(screen.contains(outer)) << "the frame is made no larger than the screen";
        m_visible = m_screen->windowArea(frame) & screen;

        // A wrong password: the box shows on the screen; then the right one.
        SheetView login = program.waitForSheet("w_login");
        ASSERT_EQ(login.sheet, "w_login");
        click(login.control("sle"));
        type("wrong");
        click(login.control("btn_들어가기.jpg"));
        const WId box = program.waitForWindow("box");
        ASSERT_NE(box, 0u) << "the refusal shows";
        expect_placed(screen, settled_frame(*m_screen, box), false); // centred over its window
        ASSERT_TRUE(m_screen->xdotool({"key", "Return"}));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !program.ask("windows").join(' ').contains("box"); }, kWindowMs))
            << "Return closes the box";
        click(login.control("sle"));
        ASSERT_TRUE(m_screen->xdotool({"key", "ctrl+a", "BackSpace"}));
        type("pw");
        click(login.control("btn_들어가기.jpg"));

        program.waitForSheet("w_step_1");
        expectEveryControlReachable(program, "w_step_1");
        click(program.sheet().control("btn_next.gif"));
        program.waitForSheet("w_step_2");
        expectEveryControlReachable(program, "w_step_2");
        wheelTo(program, Qt::Vertical, false);
        wheelTo(program, Qt::Horizontal, false);

        click(program.sheet().control("btn_print.gif"));
        const WId preview = program.waitForWindow("w_print");
        ASSERT_NE(preview, 0u) << "the preview shows";
        expect_placed(screen, settled_frame(*m_screen, preview), true);
    }
}
