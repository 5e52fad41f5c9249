// Heights set while the program runs count the title bar and the borders, as
// the desktop draws them; and the registers and memories windows, opened
// together, leave each other's title bar free.
#include <QtTest>

#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>

#include "app_test.h"
#include "core/calc/companion_rows.h"
#include "ui/app/app.h"
#include "ui/base/placement.h"
#include "ui/base/settings_store.h"
#include "ui/base/twips.h"
#include "ui/calc/companion_window.h"
#include "ui/calc/main_window.h"
#include "ui/cashflow/preview_window.h"
#include "ui/shell/keymap_window.h"

using namespace zelto;
using namespace zelto::testing;

Q_DECLARE_METATYPE(QMargins)

namespace {

// The strip of a frame its title bar takes.
QRect title_bar(const QRect& frame, const QMargins& margins) {
    return {frame.topLeft(), QSize(frame.width(), margins.top())};
}

// A frame height measured against a height in twips, within a pixel.
bool same_height(int frame_height, int twips_height) {
    return std::abs(frame_height - twips_height / 15.0) <= 1;
}

} // namespace

class WindowHeightsTest : public AppTest {
    Q_OBJECT

private slots:
    void init() { start_fresh(); }
    void cleanup() { stop(); }

    // Title bars as desktops draw them: none, this test platform's, a window
    // manager's thin one, a tall one.
    void companions_leave_each_other_s_title_bar_free_data() {
        QTest::addColumn<QMargins>("margins");
        QTest::newRow("no frame") << QMargins();
        QTest::newRow("thin border") << QMargins(2, 2, 2, 2);
        QTest::newRow("openbox") << QMargins(1, 20, 1, 1);
        QTest::newRow("tall title bar") << QMargins(4, 37, 4, 4);
    }
    void companions_leave_each_other_s_title_bar_free() {
        QFETCH(QMargins, margins);
        const QPoint origin(2, 2);
        const QSize registers(twips(2685), twips(1725));
        const QSize memories(twips(2595), twips(4260) - margins.top() - margins.bottom());
        for (int top : {companion_place::memories_top, companion_place::memories_top_after_load}) {
            const CompanionFrames frames =
                companion_frames(origin, margins, registers, memories, top);
            QVERIFY(!frames.registers.intersects(frames.memories));
            QVERIFY(!frames.registers.intersects(title_bar(frames.memories, margins)));
            QCOMPARE(frames.memories.left(), frames.registers.left());
            // The designed place where the registers window leaves room for it.
            if (frames.registers.bottom() < origin.y() + twips(top))
                QCOMPARE(frames.memories.top(), origin.y() + twips(top));
            else
                QCOMPARE(frames.memories.top(), frames.registers.bottom() + 1);
        }
    }

    void a_tall_title_bar_never_hides_a_row() {
        QCOMPARE(inside_height(284, QMargins(1, 20, 1, 1), 250), 263);
        QCOMPARE(inside_height(284, QMargins(4, 60, 4, 4), 250), 250);
        QCOMPARE(inside_height(284, QMargins(), 250), 284);
    }

    void registers_and_memories_opened_together() {
        auto* entra = app->main_window().entra();
        QTest::keyClick(entra, Qt::Key_F4);
        QTest::keyClick(entra, Qt::Key_F5);
        QWidget* registers = app->registers_window();
        QWidget* memories = app->memories_window();
        QVERIFY(registers && registers->isVisible() && memories && memories->isVisible());
        const QMargins frame = desktop_frame(*memories);
        const QPoint origin = app->main_window().frameGeometry().topLeft();
        const CompanionFrames expected = companion_frames(
            origin, frame, registers->size(), memories->size(), companion_place::memories_top);
        QCOMPARE(registers->frameGeometry(), expected.registers);
        QCOMPARE(memories->frameGeometry(), expected.memories);
        QVERIFY(!registers->frameGeometry().intersects(memories->frameGeometry()));
        QVERIFY2(same_height(memories->frameGeometry().height(), 4260),
                 qPrintable(QString::number(memories->frameGeometry().height())));
        // The switch of the registers' view stays inside its window.
        const auto* switch_view = registers->findChild<QPushButton*>("cambia");
        QVERIFY(registers->rect().contains(switch_view->geometry()));
    }

    void the_c_a_row_makes_the_memories_window_taller() {
        app->state().calc.tvm.tvm_ca_row = 1;
        QTest::keyClick(app->main_window().entra(), Qt::Key_F5);
        QVERIFY2(same_height(app->memories_window()->frameGeometry().height(), 4500),
                 qPrintable(QString::number(app->memories_window()->frameGeometry().height())));
    }

    void folding_the_keyboard_map_sets_its_outer_height() {
        trigger("tasti");
        KeymapWindow* map = app->keymap_window();
        QVERIFY(map && map->isVisible());
        QCOMPARE(map->height(), 6480 / 15); // opened at the designed inside height
        for (int height : {700, 6885}) {
            QTest::keyClicks(app->main_window().entra(), "Q");
            QVERIFY2(same_height(map->frameGeometry().height(), height),
                     qPrintable(QString::number(map->frameGeometry().height())));
        }
        // Folded or not, the buttons stay in view.
        QVERIFY(map->rect().contains(map->findChild<QPushButton*>("Command1")->geometry()));
    }

    void the_preview_is_as_tall_as_designed_with_its_frame() {
        app->register_views().show_preview();
        QVERIFY(app->preview_window() && app->preview_window()->isVisible());
        PreviewWindow* preview = app->preview_window();
        QVERIFY2(same_height(preview->frameGeometry().height(), 6300),
                 qPrintable(QString::number(preview->frameGeometry().height())));
        QCOMPARE(preview->scroll_bar()->height(), preview->height());
    }
};

QTEST_MAIN(WindowHeightsTest)
#include "window_heights_test.moc"
