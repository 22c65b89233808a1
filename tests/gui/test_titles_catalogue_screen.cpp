// The titles catalogue on the sample content: opened by door 2, a family's five lists, the details of a
// qualification under its list, the arts family's extra items, printing the family to a PDF file, and
// going back.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QtTest>
#include <memory>

#include "core/views/professions/catalogue_requirements.h"
#include "gui/platform/colours.h"
#include "gui/platform/gradient_button.h"
#include "gui/screens/professions/titles_catalogue_screen.h"
#include "helpers/accessible_texts.h"
#include "helpers/pdf_text.h"
#include "helpers/sample_folder.h"
#include "helpers/started_program.h"

using namespace brujula;
using namespace brujula::gui;
using brujula::gui::testing::PdfText;
using brujula::gui::testing::StartedProgram;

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

  // The first family row whose degrees list is not empty; -1 when none.
  int familyWithDegrees() {
    for (int row = 0; row < cat->ListFam->count(); ++row) {
      cat->ListFamClick(row);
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
    p->menu().LabelCatClick();
    p->finishDoor();
    QCOMPARE(p->shownScreens(), QStringList{"FormCat"});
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
    cat->ListCat1->setCurrentRow(0);
    cat->ListCat1MouseUp();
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

    cat->botcerrarClick();
    QVERIFY(!cat->PanListSel->isVisible());
    // From the keyboard: Enter on an item shows its details.
    cat->ListCat1->setFocus();
    QTest::keyClick(cat->ListCat1, Qt::Key_Return);
    QVERIFY(cat->PanListSel->isVisible());
    cat->botcerrarClick();
    cat->ListCat1MouseUp();
    cat->ListFamClick(row);  // a new family choice hides the details
    QVERIFY(!cat->PanListSel->isVisible());
  }

  void theArtsFamilyEndsItsFpListsWithTheArtsCycles() {
    const int row = 4;
    QCOMPARE(cat->ListFam->item(row)->text(), QString::fromStdString(FamilyListLines(p->t.state.content.fp)[4]));
    cat->ListFam->setCurrentRow(row);
    QCOMPARE(cat->catalogue.family, '5');
    QCOMPARE(Items(cat->ListCat2).last(), text(176));
    QCOMPARE(Items(cat->ListCat3).last(), text(177));
    cat->ListCat2->setCurrentRow(cat->ListCat2->count() - 1);
    cat->ListCat2MouseUp();
    QCOMPARE(Items(cat->ListSel), QStringList{text(277)});
  }

  void printingAFamily() {
    const int row = familyWithDegrees();
    QVERIFY(row >= 0);
    const QString pdf = QString::fromStdString(p->folder.path()) + "catalogo.pdf";
    p->t.dialogs.answerPrinter(true, pdf);
    cat->BotImprimirMouseUp();
    const QString page = PdfText(pdf);
    QVERIFY2(page.contains(text(103) + ": " + cat->ListFam->item(row)->text()), qPrintable(page));
    QVERIFY(page.contains(text(299)));
    QVERIFY(page.contains("-" + cat->ListCat1->item(0)->text()));

    // A cancelled printer choice prints nothing and leaves no bold lines behind.
    p->t.dialogs.answerPrinter(false);
    cat->BotImprimirMouseUp();
    QCOMPARE(cat->printTitles.count, 0);
  }

  void backReturnsToTheMenu() {
    QTest::keyClick(cat, Qt::Key_Escape);
    QCOMPARE(p->shownScreens(), QStringList{"form0"});
  }
};

QTEST_MAIN(TestTitlesCatalogueScreen)
#include "test_titles_catalogue_screen.moc"
