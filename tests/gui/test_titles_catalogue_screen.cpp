// The titles catalogue on the sample content: opened by door 2, a family's five lists, the details of a
// qualification under its list, the arts family's extra items, printing the family to a PDF file, and
// going back.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/views/professions/catalogue_requirements.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/guidance/guidance_assistant_screen.h"
#include "gui/screens/professions/titles_catalogue_screen.h"
#include "helpers/accessible_texts.h"
#include "helpers/pdf_text.h"
#include "helpers/sample_folder.h"
#include "helpers/started_program.h"
#include "helpers/user_input.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::PdfText;
using brujula::gui::testing::StartedProgram;
using namespace brujula::gui::testing;

namespace {

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int k = 0; k < list->count(); ++k) items << list->item(k)->text();
  return items;
}

}  // namespace

class TestTitlesCatalogueScreen : public QObject {
  Q_OBJECT

  std::unique_ptr<StartedProgram> p;
  TitlesCatalogueScreen* cat = nullptr;
  QString text(int n) const { return Ui(p->t.state.text(n)); }

  void enterByTheDoor() {
    QVERIFY(ClickAt(p->menu().LabelCat, p->menu().LabelCat->rect().center()));
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"FormCat"});
  }
  // The assistant's door, its Bachillerato path, the arrow to the higher studies, then its catalogue button.
  void enterByTheAssistant() {
    GuidanceAssistantScreen* assistant = p->t.ctx.screens.Form5;
    if (!assistant->isVisible()) {
      QVERIFY(ClickAt(p->menu().LabelAsistente, p->menu().LabelAsistente->rect().center()));
      p->finishDoor();
    }
    if (!assistant->CatTitB->isVisible()) {
      QVERIFY(Click(assistant->BotBachi));
      QVERIFY(Click(assistant->findChild<QAbstractButton*>("Image7")));
      for (int i = 0; i < 100 && assistant->TimerVuela->isActive(); ++i) assistant->TimerVuelaTimer();
      for (int i = 0; i < 100 && assistant->TimerVuela2->isActive(); ++i) assistant->TimerVuela2Timer();
    }
    QVERIFY(Click(assistant->CatTitB));
    QCOMPARE(p->shownScreens(), QStringList{"FormCat"});
  }

  // The first family row whose degrees list is not empty; -1 when none.
  int familyWithDegrees() {
    for (int row = 0; row < cat->ListFam->count(); ++row) {
      if (!ClickRow(cat->ListFam, row)) return -1;
      if (cat->ListCat1->count() > 0) return row;
    }
    return -1;
  }

 private slots:
  void init() {
    if (testing::BuiltSampleFolder().empty()) QSKIP("the build has not written the sample data folder");
    p = std::make_unique<StartedProgram>(768, testing::CopySampleFolder);
    QVERIFY(!p->t.state.startupFailed());
    cat = p->t.ctx.screens.FormCat;
    p->menu().show();
    enterByTheDoor();
  }
  void cleanup() { p.reset(); }

  void theFamiliesAndTheFirstFamilysLists() {
    QCOMPARE(cat->ListFam->count(), 26);
    QCOMPARE(cat->ListFam->currentRow(), 0);
    QCOMPARE(cat->LabelFami->text(), text(575));
    QCOMPARE(cat->Label4->text(), text(172) + " / " + text(263));
    QCOMPARE(cat->Label5->text(), text(580));
    QCOMPARE(cat->catalogue.family, '1');
    for (QListWidget* list : {cat->ListFam, cat->ListCat1, cat->ListCat2, cat->ListCat3, cat->ListCat4, cat->ListCat5}) {
      const QStringList read = testing::AccessibleChildNames(list);
      for (const QString& item : Items(list)) QVERIFY2(read.contains(item), qPrintable(list->objectName()));
    }
    // Every list that has items has its first selected; an empty one has none.
    for (QListWidget* list : {cat->ListCat1, cat->ListCat2, cat->ListCat3, cat->ListCat4, cat->ListCat5})
      QCOMPARE(list->currentRow(), list->count() > 0 ? 0 : -1);
    // The instruction slides in to the left.
    QCOMPARE(cat->LabelAyu0->x(), 300);
    for (int i = 0; i < 100 && cat->TimerAyu->isActive(); ++i) cat->TimerAyuTimer();
    QVERIFY(cat->LabelAyu0->x() < 101);
  }

  void aDegreeShowsItsShortRequirementsBelowItsList() {
    const int row = familyWithDegrees();
    QVERIFY(row >= 0);
    QVERIFY(ClickRow(cat->ListCat1, 0));
    QVERIFY(cat->PanListSel->isVisible());
    QCOMPARE(cat->PanListSel->y(), cat->ListCat1->y() + cat->ListCat1->height());
    const int degree = cat->catalogue.lists[0].sources[0];
    const auto lines = ShortDegreeRequirements(p->t.state.textSlots, p->t.state.content.university, degree);
    QCOMPARE(cat->ListSel->count(), static_cast<int>(lines.size()));
    QCOMPARE(cat->ListSel->item(0)->text(), text(277));
    QCOMPARE(cat->ListSel->item(static_cast<int>(lines.size()) - 1)->text(), text(730));
    QCOMPARE(cat->ListSel->currentRow(), 0);

    const QStringList read = testing::AccessibleChildNames(cat->ListSel);
    for (const QString& item : Items(cat->ListSel)) QVERIFY(read.contains(item));

    QVERIFY(Click(cat->botcerrar));
    QVERIFY(!cat->PanListSel->isVisible());
    // From the keyboard: Enter on an item shows its details.
    cat->ListCat1->setFocus();
    QTest::keyClick(cat->ListCat1, Qt::Key_Return);
    QVERIFY(cat->PanListSel->isVisible());
    QVERIFY(Click(cat->botcerrar));
    QVERIFY(ClickRow(cat->ListCat1, 0));
    QVERIFY(ClickRow(cat->ListFam, row + 1));  // a new family choice hides the details
    QVERIFY(!cat->PanListSel->isVisible());
  }

  void theArtsFamilyEndsItsFpListsWithTheArtsCycles() {
    const int row = 4;
    QCOMPARE(cat->ListFam->item(row)->text(), QString::fromStdString(FamilyListLines(p->t.state.content.fp)[4]));
    QVERIFY(ClickRow(cat->ListFam, row));
    QCOMPARE(cat->catalogue.family, '5');
    QCOMPARE(Items(cat->ListCat2).last(), text(176));
    QCOMPARE(Items(cat->ListCat3).last(), text(177));
    QVERIFY(ClickRow(cat->ListCat2, cat->ListCat2->count() - 1));
    QCOMPARE(Items(cat->ListSel), QStringList{text(277)});
  }

  void printingAFamily() {
    const int row = familyWithDegrees();
    QVERIFY(row >= 0);
    const QString pdf = QString::fromStdString(p->folder.path()) + "catalogo.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    QVERIFY(Click(cat->BotImprimir));
    const QString page = PdfText(pdf);
    QVERIFY2(page.contains(text(103) + ": " + cat->ListFam->item(row)->text()), qPrintable(page));
    QVERIFY(page.contains(text(299)));
    QVERIFY(page.contains("-" + cat->ListCat1->item(0)->text()));

    // A cancelled printer choice prints nothing and leaves no bold lines behind.
    p->t.dialogs.answerPrinter(false);
    QVERIFY(Click(cat->BotImprimir));
    QCOMPARE(cat->printTitles.count, 0);
  }

  // A double click on a qualification is one choice: its details are filled once.
  void aDoubleClickShowsTheDetailsOnce() {
    QVERIFY(familyWithDegrees() >= 0);
    QSignalSpy filled(cat->ListSel->model(), &QAbstractItemModel::modelReset);
    QVERIFY(DoubleClickRow(cat->ListCat1, 0));
    QCOMPARE(filled.count(), 1);
    QVERIFY(cat->PanListSel->isVisible());
  }

  void backReturnsToTheMenu() {
    QVERIFY(Click(cat->BotRetroceder));
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
    enterByTheDoor();
    PressKey(cat, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }

  // Left with a family chosen and a qualification's details open, by each way out, and opened again by
  // each way in: the catalogue keeps the family, its lists and the details of the same item, all of one
  // piece.
  void leftHalfWayAndOpenedAgain_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("fromAssistant");
    for (const char* way : {"back", "Esc", "close"})
      for (bool assistant : {false, true})
        QTest::newRow(qPrintable(QString("%1, %2").arg(way, assistant ? "assistant" : "door"))) << way << assistant;
  }
  void leftHalfWayAndOpenedAgain() {
    QFETCH(QString, way);
    QFETCH(bool, fromAssistant);
    if (fromAssistant) {
      QVERIFY(Click(cat->BotRetroceder));
      enterByTheAssistant();
    }
    QVERIFY(ClickRow(cat->ListFam, 4));
    QVERIFY(ClickRow(cat->ListCat2, 1));
    const QStringList lists = Items(cat->ListCat2);
    const QStringList details = Items(cat->ListSel);
    QVERIFY(!details.isEmpty());

    if (way == "back") QVERIFY(Click(cat->BotRetroceder));
    if (way == "Esc") PressKey(cat, Qt::Key_Escape);
    if (way == "close") CloseWindow(cat);
    QVERIFY(!cat->isVisible());
    QVERIFY(!cat->TimerAyu->isActive());

    if (fromAssistant) enterByTheAssistant();
    else enterByTheDoor();
    QCOMPARE(cat->ListFam->currentRow(), 4);
    QCOMPARE(cat->catalogue.family, '5');
    QCOMPARE(Items(cat->ListCat2), lists);
    QCOMPARE(cat->ListCat2->currentRow(), 1);
    QVERIFY(cat->PanListSel->isVisible());
    QCOMPARE(Items(cat->ListSel), details);
    // The instruction slides in again, and the screen answers as on a first visit.
    QCOMPARE(cat->LabelAyu0->x(), 300);
    QVERIFY(cat->TimerAyu->isActive());
    QVERIFY(Click(cat->botcerrar));
    QVERIFY(ClickRow(cat->ListFam, 0));
    QCOMPARE(cat->catalogue.family, '1');
  }
};

QTEST_MAIN(TestTitlesCatalogueScreen)
#include "test_titles_catalogue_screen.moc"
