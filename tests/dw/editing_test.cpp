#include "dw_test_definitions.h"
#include "runtime/dw/data_window_control.h"
#include "runtime/dw/dw_registry.h"
#include "runtime/input/keybd_event.h"
#include "runtime/input/virtual_key.h"
#include "runtime/ui/layout_units.h"
#include "runtime/ui/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace vok;
using namespace vok::dw;

namespace {

Decimal dec(const char* text) {
    return *Decimal::parse(text);
}

// Types like a keyboard; characters outside ASCII come as text-only key events.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClicks(widget, QString(c));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
        }
    }
}

// A window with one form of fields a, b, c (one declared place), shown and focused on row 1.
class EditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Definition d = test::form("t_edit", {"a", "b", "c"}, 1);
        d.objects[0].text = "*육질등급";        // the label of column a
        d.objects.erase(d.objects.begin() + 4); // column c has no label object
        register_definition(d);
        m_window.resize(400, 400);
        m_dw = new DataWindowControl(&m_window);
        m_dw->setGeometry(0, 0, 400, 400);
        m_dw->setdataobject("t_edit");
        m_dw->insertrow(0);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_dw->setFocus();
        QCoreApplication::processEvents();
        m_editor = m_dw->findChild<QLineEdit*>();
        ASSERT_NE(m_editor, nullptr);
        ASSERT_TRUE(m_editor->hasFocus());
    }

    QWidget m_window;
    DataWindowControl* m_dw = nullptr;
    QLineEdit* m_editor = nullptr;
};

TEST_F(EditingTest, InputRuleTable) {
    struct Case {
        const char* typed;
        const char* stored; // nullptr: refused, the previous value 5 stays; "": null
        const char* shown;
    };
    const Case cases[] = {
        {"12", "12", "12"},
        {"-3.5", "-3.5", "-3.5"},
        {"+4", "4", "4"},
        {"1.25", "1.3", "1.3"},
        {"-1.25", "-1.3", "-1.3"},
        {"0.04", "0", "0"},
        {".5", "0.5", "0.5"},
        {"7.", "7", "7"},
        {"2.3456789012345678901234567890123456789012345", "2.3", "2.3"},
        {"  8 ", "8", "8"},
        {"", "", ""},
        {"abc", nullptr, "5"},
        {"1.2.3", nullptr, "5"},
        {"--1", nullptr, "5"},
        {"1e5", nullptr, "5"},
        {"１２", nullptr, "5"},
        {"1,5", nullptr, "5"},
        {"-", nullptr, "5"},
        {"9999999999999999999999999999999999999999", nullptr, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_dw->setitem(1, "a", dec("5"));
        m_editor->selectAll();
        QTest::keyClick(m_editor, Qt::Key_Delete);
        typeText(m_editor, QString::fromUtf8(c.typed));
        MessageBoxRecorder boxes;
        const int result = m_dw->accepttext();
        if (c.stored) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(boxes.records().empty());
            if (*c.stored)
                EXPECT_EQ(m_dw->getitemdecimal(1, "a"), dec(c.stored));
            else
                EXPECT_TRUE(m_dw->getitemdecimal(1, "a").isNull());
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(m_dw->getitemdecimal(1, "a"), dec("5"));
            ASSERT_EQ(boxes.records().size(), 1u);
            EXPECT_TRUE(boxes.records()[0].text.contains("*육질등급"));
            EXPECT_EQ(boxes.records()[0].icon, MessageIcon::Exclamation);
        }
        EXPECT_EQ(m_editor->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(EditingTest, PastedTextWithALineBreakIsRefusedAndTheFieldGoesOn) {
    m_dw->setitem(1, "a", dec("5"));
    QGuiApplication::clipboard()->setText("12\n3");
    m_editor->selectAll();
    m_editor->paste();
    if (m_editor->text() == "5") // no clipboard on this platform: insert as a paste would
        m_editor->insert("12\n3");
    MessageBoxRecorder boxes;
    // Tab takes the text first: refused, the caret stays in the field
    QTest::keyClick(m_editor, Qt::Key_Tab);
    EXPECT_EQ(boxes.records().size(), 1u);
    EXPECT_EQ(m_dw->getcolumn(), 1);
    EXPECT_EQ(m_dw->getitemdecimal(1, "a"), dec("5"));
    EXPECT_EQ(m_editor->text(), "5");
    // and the form goes on: a good value is taken by the next Tab
    m_editor->selectAll();
    QTest::keyClicks(m_editor, "6.66");
    QTest::keyClick(m_editor, Qt::Key_Tab);
    EXPECT_EQ(m_dw->getitemdecimal(1, "a"), dec("6.7"));
    EXPECT_EQ(m_dw->getcolumn(), 2);
    // without a label object the message names the column
    QTest::keyClick(m_editor, Qt::Key_Tab);
    boxes.clear();
    QTest::keyClicks(m_editor, "x");
    m_dw->accepttext();
    ASSERT_EQ(boxes.records().size(), 1u);
    EXPECT_TRUE(boxes.records()[0].text.startsWith("[c]"));
}

TEST_F(EditingTest, TabWalksTheTabOrderAndStopsAtTheEnds) {
    EXPECT_EQ(m_dw->getcolumn(), 1);
    QTest::keyClick(m_editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(m_dw->getcolumn(), 1);
    QTest::keyClick(m_editor, Qt::Key_Tab);
    QTest::keyClick(m_editor, Qt::Key_Tab);
    EXPECT_EQ(m_dw->getcolumn(), 3);
    QTest::keyClick(m_editor, Qt::Key_Tab);
    EXPECT_EQ(m_dw->getcolumn(), 3);
    EXPECT_TRUE(m_editor->hasFocus());
    QTest::keyClick(m_editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(m_dw->getcolumn(), 2);
    EXPECT_EQ(m_dw->setcolumn(1), 1);
    EXPECT_EQ(m_dw->getcolumn(), 1);
    EXPECT_EQ(m_dw->setcolumn(9), -1);
    // a value still being typed is taken by accepttext, and setitem shows in the open field
    QTest::keyClicks(m_editor, "3.14");
    EXPECT_EQ(m_dw->accepttext(), 1);
    EXPECT_EQ(m_dw->getitemdecimal(1, "a"), dec("3.1"));
    m_dw->setitem(1, "a", dec("-2"));
    EXPECT_EQ(m_editor->text(), "-2");
}

// The focus leaving a field takes its text at once; a refused text shows its box once, after
// the focus has moved, to another control or, by a press on another field, to this one.
TEST_F(EditingTest, AFieldThatTheFocusLeavesIsTakenAtOnce) {
    auto* other = new QLineEdit(&m_window);
    other->setGeometry(0, 350, 100, 30);
    other->show();
    const int fieldStep = int(units_to_pixels_y(100, screen_dpi_y()));
    const std::function<void()> toOtherControl = [&] { QTest::mouseClick(other, Qt::LeftButton); };
    const std::function<void()> toFieldB = [&] {
        QTest::mouseClick(m_dw->viewport(), Qt::LeftButton, {},
                          m_editor->geometry().center() + QPoint(0, fieldStep));
    };
    struct Case {
        const char* name;
        const std::function<void()>& leave;
        const char* typed;
        const char* stored;
        std::size_t boxes;
        int column;
    };
    const Case cases[] = {
        {"to another control", toOtherControl, "7", "7", 0, 1},
        {"to another control", toOtherControl, "x", "5", 1, 1},
        {"press on another field", toFieldB, "7", "7", 0, 2},
        {"press on another field", toFieldB, "x", "5", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + c.typed);
        m_dw->setitem(1, "a", dec("5"));
        m_dw->setcolumn(1);
        m_dw->setFocus();
        ASSERT_TRUE(m_editor->hasFocus());
        m_editor->selectAll();
        QTest::keyClicks(m_editor, c.typed);
        MessageBoxRecorder boxes;
        c.leave();
        EXPECT_EQ(m_dw->getitemdecimal(1, "a"), dec(c.stored));
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.records().size(), c.boxes);
        EXPECT_EQ(m_dw->getcolumn(), c.column);
    }
}

// The arrow keys of the entry form, bound as a window binds its key-down event: the strokes
// act only after the event has returned.
TEST_F(EditingTest, KeybdEventStrokesActAsTabAfterTheKeyDownEventReturns) {
    KeybdEventRecorder recorder;
    std::vector<int> columnsSeenInEvent;
    QObject::connect(m_dw, &DataWindowControl::dwKeyDown, m_dw, [&](int key, unsigned long) {
        const int column = m_dw->getcolumn();
        if (key == kVkUp && column > 1) {
            keybd_event(16, 0, 0, 0);
            keybd_event(9, 0, 0, 0);
            keybd_event(16, 0, 2, 0);
        } else if (key == kVkDown) {
            keybd_event(9, 0, 0, 0);
        }
        columnsSeenInEvent.push_back(m_dw->getcolumn());
    });
    struct Case {
        Qt::Key key;
        int before;
        int after;
        std::vector<KeyStroke> strokes;
    };
    const KeyStroke shiftDown{16, 0, 0, 0}, tab{9, 0, 0, 0}, shiftUp{16, 0, 2, 0};
    const Case cases[] = {
        {Qt::Key_Up, 1, 1, {}},
        {Qt::Key_Down, 1, 2, {tab}},
        {Qt::Key_Down, 2, 3, {tab}},
        {Qt::Key_Down, 3, 3, {tab}},
        {Qt::Key_Up, 3, 2, {shiftDown, tab, shiftUp}},
        {Qt::Key_Left, 2, 2, {}},
        {Qt::Key_5, 2, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(m_dw->getcolumn(), c.before);
        recorder.clear();
        columnsSeenInEvent.clear();
        QTest::keyClick(m_editor, c.key);
        EXPECT_EQ(recorder.strokes(), c.strokes);
        EXPECT_EQ(m_dw->getcolumn(), c.before); // nothing has moved yet
        QCoreApplication::processEvents();
        EXPECT_EQ(m_dw->getcolumn(), c.after);
        ASSERT_FALSE(columnsSeenInEvent.empty());
        EXPECT_EQ(columnsSeenInEvent.front(), c.before);
    }
}

// Keys the line editor leaves to the control (Esc, PageUp, F2, ...) raise the key-down event once,
// like the keys it takes, and so do keys that reach the control when no field is edited.
TEST_F(EditingTest, EachKeyRaisesTheKeyDownEventOnce) {
    std::vector<int> raised;
    QObject::connect(m_dw, &DataWindowControl::dwKeyDown, m_dw,
                     [&](int key, unsigned long) { raised.push_back(key); });
    const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F2, Qt::Key_Insert,
                            Qt::Key_5,      Qt::Key_Left,   Qt::Key_Return,   Qt::Key_Tab};
    for (const Qt::Key key : keys) {
        SCOPED_TRACE(key);
        raised.clear();
        QTest::keyClick(m_editor, key);
        EXPECT_EQ(raised.size(), 1u);
    }
    m_dw->reset(); // no rows: no field is edited, keys go to the control itself
    ASSERT_FALSE(m_editor->isVisible());
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_5}) {
        SCOPED_TRACE(key);
        raised.clear();
        QTest::keyClick(m_dw, key);
        EXPECT_EQ(raised.size(), 1u);
    }
}

// A key-down handler may destroy the control, in the field editor or on the control itself.
TEST_F(EditingTest, AKeyDownHandlerMayDestroyItsControl) {
    auto* bare = new DataWindowControl(&m_window);
    for (QWidget* target : {static_cast<QWidget*>(m_editor), static_cast<QWidget*>(bare)}) {
        auto* control = target == bare ? bare : m_dw;
        QPointer<DataWindowControl> alive(control);
        QObject::connect(control, &DataWindowControl::dwKeyDown, &m_window, [control] { delete control; });
        for (const Qt::Key key : {Qt::Key_5, Qt::Key_Escape}) {
            if (!alive)
                break;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_5 ? "5" : "");
            QApplication::sendEvent(target, &press);
        }
        EXPECT_TRUE(alive.isNull());
    }
}

} // namespace
