#pragma once
// colori, the colour chooser: shows the core's ColourChooser and hands it
// every typed text and every press, move and release of the mouse on the
// field, the luminosity bar and the strip beside the bar.

#include <QDialog>

#include <array>

#include "core/colour/colour_chooser.h"

class QLabel;
class QLineEdit;

namespace zelto {

class ColourPad;

class ColourDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the chooser with chosen_colour handed in, captioned in the
    // language at language, above other applications when always_on_top.
    ColourDialog(float chosen_colour, Language language, bool always_on_top,
                 QWidget* parent = nullptr);

    // The colour picked with OK, or the one handed in.
    float chosen_colour() const { return chooser_.chosen_colour; }
    const ColourChooser& chooser() const { return chooser_; }

    // Cancel, the close button and Esc.
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    void build_boxes();
    void build_pictures();
    void render();

    ColourChooser chooser_;
    bool always_on_top_;
    std::array<QLineEdit*, 6> boxes_{};
    QLabel* swatch_ = nullptr;
    ColourPad* bar_ = nullptr;
    QWidget* marker_ = nullptr;
    QWidget* arrow_ = nullptr;
};

} // namespace zelto
