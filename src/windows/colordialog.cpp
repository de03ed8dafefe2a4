/*
 * Shows a modal chooser for a red, green and blue channel, with a number box and a slider for each
 * and a bold "Sample" label drawn in the chosen colour. The constructor builds the controls, and
 * then Dialog_Form_Load places them in twips and fills them from the starting channels. An event
 * filter on the sliders copies a slider's value into its box and recolours the sample whenever the
 * mouse moves over it. OK parses the three boxes and stores them only if all three are valid.
 * Cancel, Escape and close all go through reject, which marks the dialog cancelled.
 */
#include "windows/colordialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <cmath>

#include "core/edit/editrules.h"
#include "core/effects/dialogs.h"
#include "windows/listmodel.h"

// A twips-per-pixel factor of zero or less falls back to 15, so the divisions in place and
// setFixedSize never divide by zero or flip sign.
Dialog::Dialog(std::int16_t red, std::int16_t green, std::int16_t blue, double twipsPerPixelX,
               double twipsPerPixelY, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      dlg_(dialogs),
      tppX_(twipsPerPixelX > 0 ? twipsPerPixelX : 15),
      tppY_(twipsPerPixelY > 0 ? twipsPerPixelY : 15),
      channels_{red, green, blue} {
    setObjectName(QStringLiteral("Dialog"));
    setModal(true);
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    Text1 = named(new QLineEdit(this), "Text1");
    Text2 = named(new QLineEdit(this), "Text2");
    Text3 = named(new QLineEdit(this), "Text3");
    Slider1 = named(new QSlider(Qt::Horizontal, this), "Slider1");
    Slider2 = named(new QSlider(Qt::Horizontal, this), "Slider2");
    Slider3 = named(new QSlider(Qt::Horizontal, this), "Slider3");
    Label1 = named(new QLabel(this), "Label1");
    OKButton = named(new QPushButton(tr("OK"), this), "OKButton");
    CancelButton = named(new QPushButton(tr("Cancel"), this), "CancelButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &Dialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dialog::CancelButton_Click);
    for (QSlider* s : {Slider1, Slider2, Slider3}) {
        // Moves without a button held count too.
        s->setMouseTracking(true);
        // The dialog watches its own sliders; eventFilter turns their mouse moves into
        // Slider_MouseMove calls.
        s->installEventFilter(this);
    }
    Dialog_Form_Load();
}

// Each twip value is divided by its axis factor and rounded; at 15 twips per pixel, left 600
// becomes 40 px.
void Dialog::place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(int(std::lround(left / tppX_)), int(std::lround(top / tppY_)),
                   int(std::lround(width / tppX_)), int(std::lround(height / tppY_)));
}

void Dialog::Dialog_Form_Load() {
    setWindowTitle(tr("Choose Color"));
    // Rows sit 480 twips apart; at 15 twips per pixel that is 8, 40 and 72 px from the top.
    const int tops[3] = {120, 600, 1080};
    QLineEdit* boxes[3] = {Text1, Text2, Text3};
    QSlider* sliders[3] = {Slider1, Slider2, Slider3};
    // Box and slider of a channel are named by it.
    const char* names[3] = {QT_TR_NOOP("Red"), QT_TR_NOOP("Green"), QT_TR_NOOP("Blue")};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setAccessibleName(tr(names[i]));
        sliders[i]->setAccessibleName(tr(names[i]));
        place(boxes[i], 100, tops[i], 500, 375);
        place(sliders[i], 600, tops[i], 4000, 375);
        sliders[i]->setMaximum(255);
        sliders[i]->setTickInterval(10);
        sliders[i]->setTickPosition(QSlider::TicksBelow);
        boxes[i]->setText(QString::number(channels_[size_t(i)]));
    }
    place(OKButton, 4800, 120, 1100, 375);
    place(CancelButton, 4800, 600, 1100, 375);
    place(Label1, 100, 1620, 2000, 375);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setText(tr("Sample"));
    setSampleColor(channels_[0], channels_[1], channels_[2]);
    // The sliders get their values after the boxes are filled; setValue sends no mouse move, so
    // the filter leaves the boxes as they are.
    for (int i = 0; i < 3; ++i) sliders[i]->setValue(channels_[size_t(i)]);
    // 6100 by 2200 twips at 15 twips per pixel rounds to 407 by 147 px.
    setFixedSize(int(std::lround(6100 / tppX_)), int(std::lround(2200 / tppY_)));
}

void Dialog::setSampleColor(int red, int green, int blue) {
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, colorFromValue(editrules::colorValue(red, green, blue)));
    Label1->setPalette(pal);
}

void Dialog::Slider_MouseMove(QSlider* slider, QLineEdit* box) {
    box->setText(QString::number(slider->value()));
    // The sample reads all three boxes, so numbers typed in the other boxes count; toInt yields 0
    // for text that is not a number.
    setSampleColor(Text1->text().toInt(), Text2->text().toInt(), Text3->text().toInt());
}

bool Dialog::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        if (watched == Slider1) Slider_MouseMove(Slider1, Text1);
        if (watched == Slider2) Slider_MouseMove(Slider2, Text2);
        if (watched == Slider3) Slider_MouseMove(Slider3, Text3);
    }
    // The base result is returned, so the sliders still handle their own moves.
    return QDialog::eventFilter(watched, e);
}

void Dialog::OKButton_Click() {
    const char* names[3] = {QT_TR_NOOP("red"), QT_TR_NOOP("green"), QT_TR_NOOP("blue")};
    QLineEdit* boxes[3] = {Text1, Text2, Text3};
    std::array<std::int16_t, 3> chosen{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<std::int16_t> v = editrules::parseChannel(boxes[i]->text());
        // A bad box stops the loop before channels_ is touched, so the dialog stays open and keeps
        // its old channels.
        if (!v) {
            // Nothing is stored from a box that holds no colour channel.
            dlg_.message(tr("The %1 value \"%2\" is not a whole number from 0 to 255.")
                             .arg(tr(names[i]), boxes[i]->text()));
            boxes[i]->setFocus();
            boxes[i]->selectAll();
            return;
        }
        chosen[size_t(i)] = *v;
    }
    // The channels are stored only once all three have parsed.
    channels_ = chosen;
    cancelled_ = false;
    accept();
}

void Dialog::CancelButton_Click() {
    reject();
}

// Cancel, Escape and the close box all end here, so each one marks the dialog cancelled while
// channels_ keeps the values it opened on.
void Dialog::reject() {
    cancelled_ = true;
    QDialog::reject();
}
