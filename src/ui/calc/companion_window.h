#pragma once
// A small black window beside the calculator that lists values in rows: the
// registers window and the memories window. It never keeps the focus.

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

#include "core/calc/companion_rows.h"

class QLabel;

namespace zelto {

// The places of the registers and memories windows with their title bars and
// borders (frame), beside a main window whose frame's corner is origin; sizes
// are inside sizes, tops in twips from the main window's top. The memories
// window goes below the registers window when there it would be hidden.
struct CompanionFrames {
    QRect registers;
    QRect memories;
};
CompanionFrames companion_frames(QPoint origin, const QMargins& frame, QSize registers,
                                 QSize memories, int memories_top);

class CompanionWindow : public QWidget {
    Q_OBJECT
public:
    struct RowPlace {
        int top;
        QColor background;
    };
    CompanionWindow(const char* object_name, const QString& title, int width_twips,
                    int value_left_twips, const std::vector<RowPlace>& rows, QWidget* parent);

    // Shows the rows; the labels keep the object names the rows carry.
    template <std::size_t N> void show_rows(const std::array<CompanionRow, N>& rows) {
        for (std::size_t i = 0; i < N && i < values_.size(); ++i)
            show_row(i, rows[i]);
    }

    // Sets the height from one that counts the title bar and borders (twips),
    // keeping every shown row inside whatever title bar the desktop draws.
    void set_outer_height(int outer_twips);

signals:
    // The window became active: the host applies always-on-top and gives the
    // focus back to the main window.
    void activated();
    // The user closed the window from its title bar.
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void show_row(std::size_t i, const CompanionRow& row);
    std::vector<QLabel*> values_;
    std::vector<QLabel*> names_;
};

} // namespace zelto
