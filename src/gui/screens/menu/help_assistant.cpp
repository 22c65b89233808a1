#include "gui/screens/menu/help_assistant.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QTimer>

#include "gui/platform/colours.h"

namespace brujula::gui {

HelpAssistant::HelpAssistant(AssistantVariant variant, const HelpAssistantParts& parts, AssistantState& step,
                             const ProgramState& state, std::vector<QImage> frames)
    : variant_(variant), parts_(parts), step_(step), state_(state), frames_(std::move(frames)) {
  if (parts_.TimerAyuda) parts_.TimerAyuda->setInterval(AssistantInterval(variant_));
}

void HelpAssistant::ShowHelpMessage(int n) {
  for (QLabel* label : parts_.labels) {
    label->setText(QString());
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    QFont font = label->font();
    font.setFamily(QString::fromLatin1(ScreenFontName));
    font.setPointSize(std::max(1, 10 + state_.fontSizeAdjust));
    label->setFont(font);
  }
  if (variant_ == AssistantVariant::Advice)
    FillAdviceHelpMessage(n, state_.textSlots, HelpMessageLines_);
  else
    FillQuestionnaireHelpMessage(n, state_.textSlots, HelpMessageLines_);
  if (parts_.TimerAyuda) parts_.TimerAyuda->start();
  if (parts_.panel) parts_.panel->setVisible(true);
}

void HelpAssistant::Start() {
  if (parts_.TimerAyuda) parts_.TimerAyuda->start();
}

void HelpAssistant::Tick() {
  const int labelChildren = static_cast<int>(parts_.labels.size());
  const AssistantTick tick =
      AssistantTickFor(variant_, step_, AssistantLine, HelpMessageLines_, state_.textSlots, labelChildren);
  if (tick.showPanel && parts_.panel) parts_.panel->setVisible(true);
  if (tick.label >= 1 && tick.label <= labelChildren)
    parts_.labels[tick.label - 1]->setText(Ui(tick.caption));
  if (tick.frame >= 0 && tick.frame < static_cast<int>(frames_.size()) && parts_.chica)
    parts_.chica->setPixmap(QPixmap::fromImage(frames_[static_cast<std::size_t>(tick.frame)]));
  if (tick.finished && parts_.TimerAyuda) parts_.TimerAyuda->stop();
  if (tick.startSecondTimer && parts_.secondTimer) parts_.secondTimer->start();
}

}  // namespace brujula::gui
