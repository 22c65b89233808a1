// The new-degrees explainer of the university screen: a diagram of the degree structure uncovered part
// by part, each step with its sentence revealed from the left.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "gui/platform/colours.h"
#include "gui/screens/common/screen_style.h"
#include "gui/screens/university/university_screen.h"
#include "gui/screens/university/gradient_surface.h"

namespace brujula::gui {
namespace {

constexpr int kSteps = 9;
constexpr int kSentenceWidth = 600;

// The sentence of steps 0 to 8: one interface text, or two joined by a blank.
constexpr int kSentences[kSteps][2] = {{539, 0}, {540, 0}, {541, 542}, {543, 0}, {544, 0},
                                       {545, 0}, {546, 0}, {547, 0},   {548, 549}};

struct Part {
  const char* name;
  int text1;
  int text2;
  QRect geometry;
};
// The diagram: grade, its final work, work, the certificate after 120 credits, master's, its final
// work and outcomes, doctorate.
const Part kParts[13] = {
    {"LabelG0", 502, 0, QRect(60, 40, 900, 40)},      {"LabelG1", 522, 0, QRect(120, 520, 240, 56)},
    {"LabelG2", 670, 664, QRect(380, 520, 160, 26)},  {"LabelG3", 667, 665, QRect(380, 550, 160, 26)},
    {"LabelG4", 552, 0, QRect(120, 600, 420, 26)},    {"LabelG5", 550, 0, QRect(120, 470, 240, 30)},
    {"LabelG6", 466, 0, QRect(620, 520, 260, 56)},    {"LabelG7", 666, 665, QRect(560, 600, 200, 26)},
    {"LabelG8", 551, 0, QRect(120, 340, 240, 56)},    {"LabelG9", 485, 0, QRect(620, 340, 260, 56)},
    {"LabelG10", 550, 0, QRect(120, 290, 240, 30)},   {"LabelG11", 668, 664, QRect(380, 340, 160, 26)},
    {"LabelG12", 669, 665, QRect(380, 370, 160, 26)},
};
// The cover of each step from 3 on (steps 3 to 9).
const QRect kCovers[7] = {QRect(110, 462, 260, 46), QRect(610, 510, 280, 76), QRect(110, 592, 660, 40),
                          QRect(110, 330, 440, 76), QRect(110, 282, 780, 124), QRect(110, 150, 440, 76),
                          QRect(40, 120, 60, 520)};

}  // namespace

void UniversityScreen::buildExplainer() {
  const ProgramState& s = state();
  const auto text = [&s](int a, int b) { return Ui(s.text(a) + (b ? " " + s.text(b) : std::string())); };
  PanelGradosT = new QWidget(client());
  PanelGradosT->setObjectName("PanelGradosT");
  PanelGradosT->setGeometry(0, 0, kClientWidth, kClientHeight);
  ImageGrados = new GradientSurface(PanelGradosT, "ImageGrados");
  ImageGrados->setGeometry(PanelGradosT->rect());
  for (std::size_t k = 0; k < LabelG.size(); ++k) {
    const Part& part = kParts[k];
    QLabel* l = new QLabel(text(part.text1, part.text2), PanelGradosT);
    l->setObjectName(QString::fromLatin1(part.name));
    l->setGeometry(part.geometry);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(ScreenFont(k == 0 ? 18 : 10, true));
    if (k != 0 && part.geometry.height() > 40) {
      l->setFrameStyle(QFrame::Box | QFrame::Plain);
      SetColours(l, ToQColor(ColorNavy), ToQColor(ColorPaleYellow));
    } else {
      SetTextColour(l, k == 0 ? ColorNavy : ColorMaroon);
    }
    LabelG[k] = l;
  }
  LabelG[4]->setFont(ScreenFont(9, true));
  LabelGT = new QLabel(text(671, 0), PanelGradosT);
  LabelGT->setObjectName("LabelGT");
  LabelGT->setGeometry(120, 160, 240, 56);
  LabelGT->setAlignment(Qt::AlignCenter);
  LabelGT->setFont(ScreenFont(10, true));
  LabelGT->setFrameStyle(QFrame::Box | QFrame::Plain);
  SetColours(LabelGT, ToQColor(ColorNavy), ToQColor(ColorPaleYellow));
  // The way up from the grade to the doctorate, under the last cover.
  auto* way = new QLabel(QStringLiteral("\u25B2\n\u2502\n\u2502\n\u25B2\n\u2502\n\u2502\n\u25B2"), PanelGradosT);
  way->setObjectName("LabelCamino");
  way->setGeometry(40, 150, 60, 440);
  way->setAlignment(Qt::AlignCenter);
  way->setFont(ScreenFont(26, true));
  SetTextColour(way, ColorNavy);
  way->setAccessibleName(Ui(s.text(522) + " - " + s.text(551) + " - " + s.text(671)));
  for (std::size_t k = 0; k < covers.size(); ++k) {
    covers[k] = new QWidget(PanelGradosT);
    covers[k]->setObjectName(QStringLiteral("PanelCubre%1").arg(k + 1));
    SetBackground(covers[k], ColorWhite);
  }
  LabelGTexto = new QLabel(PanelGradosT);
  LabelGTexto->setObjectName("LabelGTexto");
  LabelGTexto->setGeometry(200, 660, kSentenceWidth, 40);
  LabelGTexto->setFont(ScreenFont(12, true));
  LabelGTexto->setWordWrap(true);
  SetTextColour(LabelGTexto, ColorNavy);
  BotAvanza = new QPushButton(QStringLiteral("\u25B6"), PanelGradosT);
  BotAvanza->setObjectName("BotAvanza");
  BotAvanza->setAccessibleName(Ui(state().text(802)));  // the arrow alone says nothing read aloud
  BotAvanza->setGeometry(820, 660, 60, 40);
  BotAvanza->setCursor(Qt::PointingHandCursor);
  BotAcabarG = new QPushButton(text(222, 0), PanelGradosT);
  BotAcabarG->setObjectName("BotAcabarG");
  BotAcabarG->setGeometry(890, 660, 100, 40);
  BotAcabarG->setCursor(Qt::PointingHandCursor);
  connect(BotAvanza, &QPushButton::clicked, this, &UniversityScreen::BotAvanzaClick);
  connect(BotAcabarG, &QPushButton::clicked, this, &UniversityScreen::BotAcabarGClick);
  Timergrado = new QTimer(this);
  Timergrado->setObjectName("Timergrado");
  Timergrado->setInterval(10);
  connect(Timergrado, &QTimer::timeout, this, &UniversityScreen::TimergradoTimer);
  Timerfrase = new QTimer(this);
  Timerfrase->setObjectName("Timerfrase");
  Timerfrase->setInterval(10);
  connect(Timerfrase, &QTimer::timeout, this, &UniversityScreen::TimerfraseTimer);
  PanelGradosT->hide();
}

void UniversityScreen::botinfo1Click() {
  PanelMenu2->hide();
  // The explainer covers the whole screen: the menu behind it is neither seen nor read aloud.
  PanelMenu->hide();
  ExplainerStep = 0;
  for (std::size_t k = 0; k < covers.size(); ++k) {
    covers[k]->setGeometry(kCovers[k]);
    covers[k]->show();
  }
  LabelGTexto->clear();
  BotAvanza->setEnabled(true);
  PanelGradosT->show();
  PanelGradosT->raise();
  BotAvanza->setFocus();
}

void UniversityScreen::BotAvanzaClick() {
  if (ExplainerStep > kSteps) return;
  Timerfrase->stop();
  if (ExplainerStep < kSteps) {
    const int* sentence = kSentences[ExplainerStep];
    const std::string text = state().text(sentence[0]) + (sentence[1] ? " " + state().text(sentence[1]) : "");
    LabelGTexto->setText(Ui(text));
  }
  if (ExplainerStep == kSteps) {
    covers.back()->hide();
    BotAvanza->setEnabled(false);
    ++ExplainerStep;
    return;
  }
  Timergrado->start();
}

void UniversityScreen::TimergradoTimer() {
  // From step 3 on each step uncovers its part: the cover moves right as it narrows.
  const int step = ExplainerStep;
  QWidget* cover = step >= 3 && step - 3 < static_cast<int>(covers.size()) - 1 ? covers[static_cast<std::size_t>(step - 3)] : nullptr;
  if (cover && cover->isVisible() && cover->width() > 0) {
    const int by = std::min(step == 7 ? 3 : 1, cover->width());
    cover->setGeometry(cover->x() + by, cover->y(), cover->width() - by, cover->height());
    if (cover->width() > 0) return;
    cover->hide();
  }
  Timergrado->stop();
  LabelGTexto->resize(0, LabelGTexto->height());
  ++ExplainerStep;
  Timerfrase->start();
}

void UniversityScreen::TimerfraseTimer() {
  const int width = std::min(LabelGTexto->width() + 2, kSentenceWidth);
  LabelGTexto->resize(width, LabelGTexto->height());
  if (width >= kSentenceWidth) Timerfrase->stop();
}

void UniversityScreen::BotAcabarGClick() {
  Timergrado->stop();
  Timerfrase->stop();
  PanelGradosT->hide();
  PanelMenu->show();
  BotAvanza->setEnabled(true);
}

}  // namespace brujula::gui
