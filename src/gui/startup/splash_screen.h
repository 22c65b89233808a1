#pragma once
// The splash shown while the screens are created: the assistant, the program's name and a progress bar.
#include <QDialog>
#include <QImage>

class QLabel;
class QProgressBar;

namespace brujula::gui {

class SplashScreen : public QDialog {
  Q_OBJECT
 public:
  explicit SplashScreen(const QImage& chicaPicture, QWidget* parent = nullptr);

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

  // Sets the progress and repaints at once: the event loop does not run while screens are created.
  void setProgress(int value);

 private:
  void FormCreate(const QImage& chicaPicture);
};

}  // namespace brujula::gui
