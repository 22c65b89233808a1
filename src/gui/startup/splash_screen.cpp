#include "gui/startup/splash_screen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QBitmap>
#include <QProgressBar>
#include <QScreen>

#include "core/tables/constants.h"
#include "gui/platform/colours.h"
#include "gui/screens/common/screen_style.h"

namespace brujula::gui {

SplashScreen::SplashScreen(const QImage& chicaPicture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("Bienvenida");
  setWindowTitle("Brujula");
  setFixedSize(354, 154);
  SetBackground(this, ColorWhite);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 16, 56, 134);
  Image1->setScaledContents(true);
  Image1->setAttribute(Qt::WA_TranslucentBackground);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(80, 0, 233, 122);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(96, 128, 193, 17);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(5);
  ProgressBar1->setTextVisible(false);

  FormCreate(chicaPicture);

  if (const QScreen* display = QGuiApplication::primaryScreen()) {
    const QRect area = display->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void SplashScreen::FormCreate(const QImage& chicaPicture) {
  QFont font = ScreenFont(10);
  font.setPixelSize(43);
  Label1->setFont(font);
  SetTextColour(Label1, ColorMaroon);
  Label1->setText("Brujula 2015/16");
  // A transparent picture, as bitmaps are shown: the colour of its bottom-left pixel is the background.
  if (!chicaPicture.isNull()) {
    QPixmap picture = QPixmap::fromImage(chicaPicture);
    picture.setMask(picture.createMaskFromColor(chicaPicture.pixelColor(0, chicaPicture.height() - 1)));
    Image1->setPixmap(picture);
  }
}

void SplashScreen::setProgress(int value) {
  // Only the bar changes, and QProgressBar::setValue repaints it at once whenever its drawn length
  // changes (a further repaint, or one of the whole splash, cost more than most steps themselves).
  ProgressBar1->setValue(value);
}

}  // namespace brujula::gui
