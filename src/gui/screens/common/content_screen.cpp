#include "gui/screens/common/content_screen.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QShortcut>

namespace brujula::gui {

ContentScreen::ContentScreen(AppContext& app, ScreenId id, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), id_(id) {
  setObjectName(QString::fromLatin1(ScreenName(id)));
  const ScrollingClient area = MakeScrollingClient(*this, "ScreenScroll");
  scroll_ = area.scroll;
  client_ = area.client;
  degradeMapa2 = new TiledPicture(client_, "degradeMapa2");
  degradeMapa2->setGeometry(0, 0, kClientWidth, kClientHeight);
  TilArr = new TiledPicture(client_, "TilArr");
  TilIzq = new TiledPicture(client_, "TilIzq");
  TilDer = new TiledPicture(client_, "TilDer");
  // Ctrl+F opens the search from any content screen; back from the search comes here again.
  if (id != ScreenId::FormBuscar) {
    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setObjectName("AtajoBuscar");
    connect(find, &QShortcut::activated, this, [this] {
      // Over a result the search opened, Ctrl+F is the way back to its results.
      if (openedFromSearch())
        ReturnToSearch();
      else
        navigation().Open(ScreenId::FormBuscar, id_);
    });
  }
}

bool ContentScreen::openedFromSearch() const {
  const ScreenOrigin origin = navigation().origin(id_);
  return origin.caller == ScreenId::FormBuscar && !origin.callerStaysShown;
}

void ContentScreen::ReturnToSearch() { navigation().Return(id_); }

bool ContentScreen::FormCloseQuery() {
  navigation().ReturnToMenu(id_);
  return false;
}

void ContentScreen::closeEvent(QCloseEvent* event) {
  // While the program ends every window closes; nothing is asked then.
  if (app_.state.navigation.quitRequested || FormCloseQuery())
    event->accept();
  else
    event->ignore();
}

void ContentScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    EscapePressed();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace brujula::gui
