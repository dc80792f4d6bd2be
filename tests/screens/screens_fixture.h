#pragma once

#include "tests/model/worked_examples.h"
#include "tests/shell/shell_fixture.h"

#include "model/result_column_names.h"
#include "screens/trait_globals.h"
#include "screens/w_step_1.h"
#include "screens/w_step_2.h"

#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

namespace vok::test {

// A run with the images, logged in: the frame shows step 1, active, with the keyboard focus in
// the entry form's first field.
class ScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        m_folder->linkImages();
        storePassword("pw");
        startToFirstSheet();
        login("pw");
        ASSERT_NE(step1(), nullptr);
        QWidget* frame = find_window("w_main")->widget();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        focusForm();
    }

    w_step_1* step1() const { return sheet<w_step_1>(); }
    w_step_2* step2() const { return sheet<w_step_2>(); }

    static void click(Picture& picture) { QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(5, 5)); }

    // The field editor of step 1's form, after giving the form the keyboard focus.
    QLineEdit* focusForm() const {
        step1()->dw_1->setFocus();
        QCoreApplication::processEvents();
        auto* editor = step1()->dw_1->findChild<QLineEdit*>();
        EXPECT_TRUE(editor && editor->hasFocus());
        return editor;
    }

    // Types the ten traits from field a on, with Tab between the fields; the last one is left
    // in the editor, still being typed.
    void typeTraits(const TraitTexts& traits) const {
        QLineEdit* editor = focusForm();
        ASSERT_EQ(step1()->dw_1->getcolumn(), 1);
        for (std::size_t n = 0; n < traits.size(); ++n) {
            if (traits[n] != nullptr)
                QTest::keyClicks(editor, traits[n]);
            if (n + 1 < traits.size())
                QTest::keyClick(editor, Qt::Key_Tab);
        }
        ASSERT_EQ(step1()->dw_1->getcolumn(), 10);
    }

    // Step 2 on the bull of the worked example: the sex button, the ten traits, next.
    w_step_2* evaluateBullExample() {
        click(*step1()->p_5);
        typeTraits(kBullExampleTraits);
        click(*step1()->p_8);
        return step2();
    }

    // The 72 cells of the result table as text ("" for an empty cell), in column order.
    std::vector<std::string> resultCells() const {
        std::vector<std::string> cells;
        for (std::string_view column : result_column_names)
            cells.push_back(step2()->dw_1->getitemdecimal(1, QString::fromLatin1(column)).toString());
        return cells;
    }
};

} // namespace vok::test
