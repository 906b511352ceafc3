#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWidgetAction>
#include <algorithm>
#include <utility>

#include "core/context.h"
#include "core/settings/parameter_table.h"
#include "gui/app/chord_frame.h"
#include "gui/app/command_ids.h"
#include "gui/app/toolbar_clearance.h"
#include "gui/view/combo_selection_list.h"
#include "gui/view/first_use_completer.h"
#include "gui/view/text_length_validator.h"

namespace fretwise::gui {

namespace {

// The spin box's edit field is its protected lineEdit(); this box hands it
// out, so that Return there calculates as it does in the lists' fields.
class CapoSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;
  using QSpinBox::lineEdit;
};

// The toolbar's and the status line's font: 10 points, neither bold nor italic.
QFont GadgetFont() {
  QFont font = QApplication::font();
  font.setPointSize(10);
  font.setBold(false);
  font.setItalic(false);
  return font;
}

QString ComboAccessibleName(int id) {
  struct Named {
    int id;
    const char* name;
  };
  constexpr Named kNames[] = {{ID_KEYCOMBO, QT_TRANSLATE_NOOP("Toolbar", "Key")},
                              {ID_CHORDCOMBO, QT_TRANSLATE_NOOP("Toolbar", "Chord")},
                              {ID_FRETCOMBO, QT_TRANSLATE_NOOP("Toolbar", "Fret distance")},
                              {ID_ROOTSTRINGCOMBO, QT_TRANSLATE_NOOP("Toolbar", "Root strings")},
                              {ID_TUNINGCOMBO, QT_TRANSLATE_NOOP("Toolbar", "Tuning")}};
  for (const Named& named : kNames) {
    if (named.id == id) return QCoreApplication::translate("Toolbar", named.name);
  }
  return {};
}

QLabel* TextGadget(const char* text, QWidget* parent) {
  auto* label = new QLabel(QCoreApplication::translate("Toolbar", text), parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setContentsMargins(2, 0, 2, 0);
  return label;
}

// A label and its box as one toolbar item, so that a narrow window moves
// them into the overflow together and never shows one without the other.
QWidget* LabelledBox(const char* text, QWidget* field, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  QLabel* label = TextGadget(text, box);
  label->setBuddy(field);
  label->setToolTip(field->toolTip());
  row->addWidget(label);
  field->setParent(box);
  row->addWidget(field);
  return box;
}

// Puts an item built as a child of the toolbar into it as it is. QToolBar's
// addWidget would first take the item out of the window and then put it back,
// and the font change of that move makes each box build its drop-down at once
// instead of when it is first opened.
class ToolbarItem final : public QWidgetAction {
 public:
  ToolbarItem(QWidget* item, QToolBar* toolbar) : QWidgetAction(toolbar), item_(item) {}

 protected:
  QWidget* createWidget(QWidget* parent) override {
    return item_ && item_->parentWidget() == parent ? std::exchange(item_, nullptr) : nullptr;
  }

 private:
  QWidget* item_;
};

// The object name of each toolbar box, for its role.
QString ComboName(int id) {
  switch (id) {
    case ID_KEYCOMBO: return QStringLiteral("keyCombo");
    case ID_CHORDCOMBO: return QStringLiteral("chordCombo");
    case ID_FRETCOMBO: return QStringLiteral("fretCombo");
    case ID_ROOTSTRINGCOMBO: return QStringLiteral("rootStringCombo");
    case ID_TUNINGCOMBO: return QStringLiteral("tuningCombo");
    default: return {};
  }
}

// What each box holds, for its tooltip and its label's.
QString ComboTip(int id) {
  switch (id) {
    case ID_KEYCOMBO:
      return QCoreApplication::translate("Toolbar", "Key: the root note of the chord; type it or pick it");
    case ID_CHORDCOMBO:
      return QCoreApplication::translate("Toolbar", "Chord: a chord type of [Chords] in the settings file");
    case ID_FRETCOMBO:
      return QCoreApplication::translate("Toolbar", "FD, fret window: frets each side of the root");
    case ID_ROOTSTRINGCOMBO:
      return QCoreApplication::translate("Toolbar", "RS, root strings: how many bass strings get a block");
    case ID_TUNINGCOMBO:
      return QCoreApplication::translate("Toolbar", "Tuning: a tuning of [Tunings] in the settings file");
    default: return {};
  }
}

}  // namespace

// The boxes rely on two behaviours of QComboBox in Qt 6 that its documentation
// does not promise; were either to change, a start would be slower, not wrong:
// - setLineEdit makes a completer over the box's entries only for a line edit
//   that has none, so a placeholder given first defers that work to the box's
//   first use (first_use_completer.h);
// - under the default AdjustToContentsOnFirstShow a box measures all its
//   entries for the first size hint asked for after it is shown, and keeps that
//   hint as entries come; asked while the list is still empty
//   (SizeBoxesWhileEmpty), it measures none. The boxes have fixed widths and
//   their height does not depend on their entries, so the kept hint is right.
QComboBox* TChordFrame::AddCombo(int id, int width, int textLength, bool sorted,
                                 std::unique_ptr<ComboSelectionList>& list, const char* label) {
  auto* combo = new QComboBox(toolbar_);
  combo->setObjectName(ComboName(id));
  combo->setToolTip(ComboTip(id));
  // Named for what it chooses: a box without a label would be named by its entry.
  combo->setAccessibleName(ComboAccessibleName(id));
  // Editable through its own line edit: setEditable(true) would first build the
  // drop-down for a box that is not editable yet, a cost paid at every start,
  // where this builds it when it is first opened, looking the same; so with
  // the completer, when the box is first used.
  MakeEditableCompletingOnFirstUse(*combo, *completerPlaceholder_);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setFixedWidth(width);
  // The text length counts the terminator: one character less can be typed.
  combo->lineEdit()->setValidator(new TextLengthValidator(textLength - 1, combo));
  // The edit field is an object of its own on the accessibility bus, focused when the box is.
  combo->lineEdit()->setAccessibleName(combo->accessibleName());
  toolbar_->addAction(new ToolbarItem(label ? LabelledBox(label, combo, toolbar_) : combo, toolbar_));
  list = std::make_unique<ComboSelectionList>(*combo, sorted);
  connect(combo, &QComboBox::currentIndexChanged, this, &TChordFrame::SelectionChanged);
  return combo;
}

void TChordFrame::BuildToolbar(bool sortChords, bool sortTunings) {
  toolbar_ = new QToolBar(QCoreApplication::translate("Toolbar", "Toolbar"), this);
  toolbar_->setObjectName(QStringLiteral("toolbar"));
  // Made after the toolbar, as a child of the window: it outlives every box that holds it.
  completerPlaceholder_ = new QCompleter(this);
  toolbar_->setFont(GadgetFont());
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  // The selection lives in the toolbar: the window's popup menu must not offer to hide it.
  toolbar_->toggleViewAction()->setVisible(false);
  toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
  toolbar_->setIconSize(QSize(20, 20));
  addToolBar(Qt::TopToolBarArea, toolbar_);
  new ToolbarClearance(*toolbar_, *centralWidget());

  // W: the widest character of the system font.
  const int w = QFontMetrics(QApplication::font()).maxWidth();

  AddCombo(ID_KEYCOMBO, 4 * w, kShortEditCapacity, false, keyList_);
  toolbar_->addSeparator();
  AddCombo(ID_CHORDCOMBO, 8 * w, kNameEditCapacity, sortChords, chordList_);
  toolbar_->addSeparator();
  toolbar_->addAction(Action(CM_STRICT));
  toolbar_->addAction(Action(CM_MIDIPLAY));
  toolbar_->addAction(Action(CM_ARPEGGIO));
  toolbar_->addSeparator();
  AddCombo(ID_FRETCOMBO, 4 * w, kShortEditCapacity, false, fretList_, QT_TRANSLATE_NOOP("Toolbar", "FD:"));
  toolbar_->addSeparator();
  AddCombo(ID_ROOTSTRINGCOMBO, 4 * w, kShortEditCapacity, false, rootStringList_, QT_TRANSLATE_NOOP("Toolbar", "RS:"));
  toolbar_->addSeparator();
  AddCombo(ID_TUNINGCOMBO, 8 * w, kNameEditCapacity, sortTunings, tuningList_, QT_TRANSLATE_NOOP("Toolbar", "Tune.:"));
  auto* capoBox = new CapoSpinBox(toolbar_);
  capoBox_ = capoBox;
  // The spin box takes the number before its edit field reports Return.
  connect(capoBox->lineEdit(), &QLineEdit::returnPressed, Action(CM_CALCULATE), &QAction::trigger);
  capoBox_->setObjectName(QStringLiteral("capoBox"));
  const AcceptedRange capo = *ParameterKeyOf(&TSettings::Capo).range;
  capoBox_->setRange(capo.low, capo.high);
  capoBox_->setToolTip(QCoreApplication::translate("Toolbar", "Capo: the fret the capo sits at; frets count from it"));
  capoBox_->setAccessibleName(QCoreApplication::translate("Toolbar", "Capo"));
  toolbar_->addAction(
      new ToolbarItem(LabelledBox(QT_TRANSLATE_NOOP("Toolbar", "Capo:"), capoBox_, toolbar_), toolbar_));
  connect(capoBox_, &QSpinBox::valueChanged, this, &TChordFrame::CapoChanged);
  toolbar_->addSeparator();
  toolbar_->addAction(Action(CM_CALCULATE));
  toolbar_->addSeparator();
  toolbar_->addAction(Action(CM_PRINT));
  KeepWidestItemWhole();

  Selection& lists = Ctx().Lists;
  lists.KeyCombo = keyList_.get();
  lists.ChordCombo = chordList_.get();
  lists.FretCombo = fretList_.get();
  lists.RootStringCombo = rootStringList_.get();
  lists.TuningCombo = tuningList_.get();
}

// The overflow lays hidden items out in rows as wide as the toolbar: a window
// narrower than the widest item and the overflow button would cut it off.
void TChordFrame::KeepWidestItemWhole() {
  int widest = 0;
  for (QAction* action : toolbar_->actions()) {
    if (const QWidget* item = toolbar_->widgetForAction(action)) {
      widest = std::max({widest, item->sizeHint().width(), item->minimumWidth()});
    }
  }
  const QStyle& look = *toolbar_->style();
  const int extension = look.pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, toolbar_);
  const int border = look.pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, toolbar_) +
                     look.pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, toolbar_);
  const int spacing = look.pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, toolbar_);
  toolbar_->setMinimumWidth(widest + spacing + extension + 2 * border);
}

// Measuring the entries would cost 1.3M instructions for 81 of them at a start
// (see AddCombo for why asking now spares it).
void TChordFrame::SizeBoxesWhileEmpty() {
  for (const int id : {ID_KEYCOMBO, ID_CHORDCOMBO, ID_FRETCOMBO, ID_ROOTSTRINGCOMBO, ID_TUNINGCOMBO}) {
    if (const QComboBox* box = Combo(id)) {
      box->sizeHint();
      box->minimumSizeHint();
    }
  }
}

void TChordFrame::BuildStatusLine(const QString& midiStatus) {
  QStatusBar* line = statusBar();
  line->setFont(GadgetFont());
  staleNote_ = new QLabel(line);
  staleNote_->setObjectName(QStringLiteral("staleNote"));
  staleNote_->hide();
  line->addPermanentWidget(staleNote_);
  midi_.BuildStatus(*line, midiStatus);
}

}  // namespace fretwise::gui
