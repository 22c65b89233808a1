#include "gui/screens/common/content_screen.h"

#include <QVBoxLayout>

#include "gui/screens/menu/form0.h"

namespace brujula::gui {

ContentScreen::ContentScreen(AppContext& app, const QString& name, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app) {
  setObjectName(name);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("ScreenScroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  client_ = new QWidget;
  client_->setObjectName("ClientArea");
  client_->setFixedSize(kClientWidth, kClientHeight);
  scroll_->setWidget(client_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);

  degradeMapa2 = new QLabel(client_);
  degradeMapa2->setObjectName("degradeMapa2");
  degradeMapa2->setGeometry(0, 0, kClientWidth, kClientHeight);
  TilArr = new QLabel(client_);
  TilArr->setObjectName("TilArr");
  TilIzq = new QLabel(client_);
  TilIzq->setObjectName("TilIzq");
  TilDer = new QLabel(client_);
  TilDer->setObjectName("TilDer");
}

void ContentScreen::ReturnToMenu() {
  hide();
  if (app_.screens.form0) ShowScreen(app_.screens.form0);
}

void ShowScreen(QWidget* screen) {
  screen->show();
  screen->raise();
  screen->activateWindow();
}

}  // namespace brujula::gui
