// The option commands driven through their real dialogs: MIDI setup, general
// options, the display font and the three colour commands. Each dialog is
// filled and confirmed or cancelled from a timer while the command runs it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QStatusBar>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <utility>

#include "gui/support/app_fixture.h"
#include "core/settings/private_profile.h"
#include "core/settings/text_capacities.h"
#include "core/view/colour_blind_set.h"
#include "gui/dialogs/font_colour_dialog.h"
#include "gui/dialogs/interval_colours_dialog.h"
#include "gui/dialogs/midi_dialog.h"
#include "gui/dialogs/opt_dialog.h"
#include "core/spelling/spelling.h"
#include "gui/view/display_text.h"
#include "gui/finder/finder_fixture.h"
#include "gui/finder/chord_find_window.h"
#include "gui/view/qpainter_canvas.h"
#include "core/view/voicing_table.h"

namespace fretwise::gui::testing {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;

// Runs act on the command's modal dialog as soon as the command has opened it.
// act must close the dialog.
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act) {
  // A zero timer fires on the next pass of an event loop, and the command's modal dialog runs one
  // of its own, so act is called inside the command. Hence WhenShown has to come before the
  // command is given. The tests' lambdas capture locals by reference, which holds because the
  // command returns only once its dialog has closed.
  QTimer::singleShot(0, [act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    // qobject_cast gives null both for a dialog of another class and when there is no modal
    // widget, so one branch reports both.
    auto* dialog = qobject_cast<Dialog*>(modal);
    if (dialog == nullptr) {
      ADD_FAILURE() << "the command opened no dialog of the expected kind";
      // Closing the unexpected window ends its event loop. Otherwise the command would keep
      // waiting and the test would hang instead of failing.
      if (modal) modal->close();
      return;
    }
    // The dialog's own loop is running here, so act may arm another WhenShown for a dialog opened
    // from this one, as PickForSwatch does.
    act(*dialog);
  });
}

// The settings file's bytes after these [Parameter] writes, in this order.
std::string AfterWrites(const std::string& before, const Writes& writes) {
  // The expected bytes come from PrivateProfile itself, working on a scratch copy. A comparison
  // therefore checks which keys were written, with which values and in which order, and needs no
  // knowledge of how the file is laid out.
  ScratchDir dir;
  WriteText(dir.Path() / "FRETWISE.INI", before);
  PrivateProfile expected(dir.Path() / "FRETWISE.INI");
  for (const auto& [key, value] : writes) expected.WriteString("Parameter", key, value);
  return ReadText(dir.Path() / "FRETWISE.INI");
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  // Qt drops an event filter by itself when the filter object is destroyed, so the counter needs
  // no code to detach. It does not own the widget.
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // False passes the event on, so the widget still paints as it would without the counter.
    return false;
  }
};

// An application started on a fixture, settled, with the view's paints counted from here on.
struct Started {
  explicit Started(const std::string& fixture) : f(AppFixture::OnFixture(fixture)) {
    f->Start();
    f->Settle();
    // Created only after Settle, so the paints of the start itself are not counted.
    paints = std::make_unique<PaintCounter>(*f->Client().viewport());
  }
  // Gives the command; its dialog is handled by what WhenShown armed.
  void Run(int command) {
    // Both are taken afresh for each command. After a second Run, before holds the file as the
    // first command left it, and Repainted speaks of the second command alone.
    before = f->IniBytes();
    paints->paints = 0;
    f->Trigger(command);
    // Trigger returns when the dialog has closed, but a repaint it asked for may still be queued.
    // Settling delivers it before Repainted is read.
    f->Settle();
  }
  bool Repainted() const { return paints->paints > 0; }
  // This is the live settings object, which tests also write to in order to set up a state. A test
  // that compares against earlier values has to copy it, as a reference would show the new ones.
  TSettings& s() { return f->Ctx().Settings; }

  std::unique_ptr<AppFixture> f;
  // Declared after f and so destroyed before it: the counter goes while the viewport it watches
  // still exists.
  std::unique_ptr<PaintCounter> paints;
  std::string before;
};

// Finds a field by its object name. An unknown name throws with that name, so callers can use the
// reference without a check.
QLineEdit& Edit(QWidget& dialog, const char* name) {
  auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
  if (edit == nullptr) throw std::runtime_error(std::string("no edit ") + name);
  return *edit;
}

// Replaces the field's text as the user does, key by key.
void Type(QWidget& dialog, const char* name, const QString& text) {
  QLineEdit& edit = Edit(dialog, name);
  // The old text is selected and deleted first, so the field's limit applies to the typed text
  // alone: "12345" typed into a two-character field leaves "12".
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClicks(&edit, text);
}

// Works for check boxes as well as push buttons, as both are QAbstractButtons. click() runs the
// connected handlers before it returns, so after okButton the dialog has already acted on its
// fields.
void Click(QWidget& dialog, const QString& objectName) {
  auto* button = dialog.findChild<QAbstractButton*>(objectName);
  if (button == nullptr) throw std::runtime_error("no button " + objectName.toStdString());
  button->click();
}

// The object names of the controls the Tab key visits, from the one with
// the focus round to it again.
QStringList TabOrder(QWidget& dialog) {
  QStringList order;
  // The walk starts wherever the focus is, so a dialog without a focused control gives an empty
  // list.
  QWidget* first = dialog.focusWidget();
  if (first == nullptr) return order;
  QWidget* w = first;
  // Each name is noted before Tab is pressed, so the first control is listed once, and after a
  // full round the focus is back on it. The limit of 50 names ends a chain that does not lead back
  // to its start.
  do {
    order << w->objectName();
    QTest::keyClick(w, Qt::Key_Tab);
    w = dialog.focusWidget();
  } while (w != nullptr && w != first && order.size() < 50);
  return order;
}

// The texts of the dialog's labels, top to bottom and left to right.
QStringList LabelTexts(QWidget& dialog) {
  QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  // Pairs compare y first and x second. Labels at (x 5, y 10), (x 80, y 10) and (x 5, y 30) come
  // out in that order, so a unit follows its caption only when both have exactly the same y.
  std::sort(labels.begin(), labels.end(),
            [](QLabel* a, QLabel* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
  QStringList texts;
  for (QLabel* label : labels) texts << label->text();
  return texts;
}

// Every control inside the dialog, no text cut by its own box, and no two
// controls on top of each other (the etched lines may meet).
void ExpectControlsFit(QWidget& dialog) {
  // A child's geometry is in its parent's coordinates, so this rectangle starts at 0,0 and only
  // direct children are compared with it.
  const QRect inside(QPoint(0, 0), dialog.size());
  QList<QWidget*> controls;
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const std::string name = child->objectName().toStdString();
    EXPECT_TRUE(inside.contains(child->geometry())) << name;
    // A label or check box narrower than its size hint would show its text cut off.
    if (qobject_cast<QLabel*>(child) || qobject_cast<QCheckBox*>(child)) {
      EXPECT_LE(child->sizeHint().width(), child->width()) << name;
    }
    // QLabel is a QFrame too, so the shape is what tells a dividing line from a label. Lines have
    // passed the check for lying inside by now and skip only the overlap check.
    auto* frame = qobject_cast<QFrame*>(child);
    if (frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)) continue;
    for (QWidget* other : controls) {
      EXPECT_FALSE(child->geometry().intersects(other->geometry())) << name << " " << other->objectName().toStdString();
    }
    // Added after the comparison, so a control is not held against itself and each pair is looked
    // at once.
    controls << child;
  }
}

// ---- MIDI setup ----

TEST(GuiMidiSetup, ShowsTheFileValuesAndConfirmedUnchangedWritesThemBackInRange) {
  struct Case {
    const char* fixture;
    QStringList shown;
    int midiTime;  // after OK
    Writes changed;
  };
  const Case cases[] = {
      // A value out of its range is replaced when read, and written back so.
      {"gui/options_as_loaded.ini", {"1", "5", "90", "-2", "3", "120"}, 3, {{"MidiChannel", "1"}}},
      {"gui/options_longer_than_their_fields.ini",
       {"1", "5", "90", "-2", "1", "120"},
       1,
       {{"MidiChannel", "1"}, {"MidiTime", "1"}}},
  };
  for (const Case& c : cases) {
    Started app(c.fixture);
    QStringList shown, labels, tabs;
    QString title, focused;
    WhenShown<TMidiDialog>([&](TMidiDialog& d) {
      title = d.windowTitle();
      focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
      for (const char* name : {"midiChannelEdit", "midiPatchEdit", "midiVelocityEdit", "octaveShiftEdit",
                               "midiTimeoutEdit", "arpeggioTimeEdit"})
        shown << Edit(d, name).text();
      labels = LabelTexts(d);
      tabs = TabOrder(d);
      ExpectControlsFit(d);
      EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint) << "no system menu, no close box";
      Click(d, "okButton");
    });
    app.Run(CM_MIDISETUP);

    EXPECT_EQ(title, "MIDI Setup");
    EXPECT_EQ(shown, c.shown) << c.fixture;
    // The times say their units.
    EXPECT_EQ(labels, QStringList({"Midi Channel:", "Midi Patchno.:", "Midi Velocity:", "Octave shift:",
                                   "MIDI Timeout:", "s", "Arpeg. Time:", "ms", "Output:", "Soundfont:",
                                   "Output and soundfont take effect at the next start."}));
    // Tab goes through the fields in reading order, then the buttons; the first field has the focus.
    EXPECT_EQ(tabs, QStringList({"midiChannelEdit", "midiPatchEdit", "midiVelocityEdit", "octaveShiftEdit",
                                 "midiTimeoutEdit", "arpeggioTimeEdit", "outputCombo", "soundFontEdit",
                                 "soundFontButton", "okButton", "cancelButton"}));
    EXPECT_EQ(focused, "midiChannelEdit");
    EXPECT_EQ(app.s().MidiChannel, 1) << c.fixture;
    EXPECT_EQ(app.s().MidiTime, c.midiTime) << c.fixture;
    EXPECT_EQ(app.f->IniBytes(), AfterWrites(app.before, c.changed)) << c.fixture;
    EXPECT_FALSE(app.Repainted());
  }
}

TEST(GuiMidiSetup, TypedValuesAreLimitedCheckedAndWrittenInOrder) {
  Started app("gui/options_keys_not_in_file.ini");
  QStringList typed;
  WhenShown<TMidiDialog>([&](TMidiDialog& d) {
    // Each field takes one character less than its text length.
    for (const char* name : {"midiChannelEdit", "midiPatchEdit", "midiVelocityEdit", "octaveShiftEdit",
                             "midiTimeoutEdit", "arpeggioTimeEdit"}) {
      // A first round with more digits than the fields hold, only to read back what each one let
      // through. The values that count are typed below and replace these.
      Type(d, name, "12345");
      typed << Edit(d, name).text();
    }
    Type(d, "midiChannelEdit", "16");
    Type(d, "midiPatchEdit", "7");
    Type(d, "midiVelocityEdit", "0");
    Type(d, "octaveShiftEdit", "4");
    Type(d, "midiTimeoutEdit", "9");
    Type(d, "arpeggioTimeEdit", "999");
    Click(d, "okButton");
  });
  app.Run(CM_MIDISETUP);

  EXPECT_EQ(typed, QStringList({"12", "123", "123", "12", "1", "123"}));
  const TSettings& s = app.s();
  // Values out of range are replaced, not refused: channel 16 becomes 1, velocity 0 becomes 100
  // and octave shift 4 becomes 0. Patch 7, timeout 9 and delay 999 are kept as typed.
  EXPECT_EQ(std::vector<int>({s.MidiChannel, s.MidiPatch, s.MidiVel, s.MidiOctave, s.MidiTime, s.MidiArpDelay}),
            std::vector<int>({1, 7, 100, 0, 9, 999}));
  // The file gets the replaced values, not the typed ones, in the order of the fields.
  EXPECT_EQ(app.f->IniBytes(), AfterWrites(app.before, {{"MidiChannel", "1"},
                                                        {"MidiPatch", "7"},
                                                        {"MidiVel", "100"},
                                                        {"MidiOctave", "0"},
                                                        {"MidiTime", "9"},
                                                        {"MidiArpDelay", "999"}}));
}

// The output is offered as the README names its choices, the file's own
// value kept; OK writes MidiDevice and SoundFont only when they changed.
TEST(GuiMidiSetup, TheOutputAndTheSoundfontAreOfferedAndWritten) {
  Started app("gui/options_as_loaded.ini");  // MidiDevice=none
  QStringList offered;
  QString shown;
  WhenShown<TMidiDialog>([&](TMidiDialog& d) {
    auto& output = *d.findChild<QComboBox*>("outputCombo");
    for (int i = 0; i < output.count(); ++i) offered << output.itemData(i).toString();
    shown = output.currentData().toString();
    output.setCurrentIndex(output.findData(QStringLiteral("synth")));
    Type(d, "soundFontEdit", "/usr/share/sounds/sf2/Some GM.sf2");
    Click(d, "okButton");
  });
  app.Run(CM_MIDISETUP);
  EXPECT_EQ(offered.first(), "");
  EXPECT_TRUE(offered.contains("synth"));
  EXPECT_EQ(offered.last(), "none");
  EXPECT_EQ(shown, "none");
  const PrivateProfile file(app.f->Ini());
  EXPECT_EQ(file.GetString("Parameter", "MidiDevice", "?", 80), "synth");
  EXPECT_EQ(file.GetString("Parameter", "SoundFont", "?", 80), "/usr/share/sounds/sf2/Some GM.sf2");
  EXPECT_EQ(app.f->Frame().statusBar()->currentMessage(), "The MIDI output changes at the next start.");

  // A value of the file that names no choice stays offered and chosen.
  WriteText(app.f->Ini(), FixtureText("gui/options_as_loaded.ini").replace(
                              FixtureText("gui/options_as_loaded.ini").find("MidiDevice=none"), 15,
                              "MidiDevice=Roland"));
  WhenShown<TMidiDialog>([&](TMidiDialog& d) {
    shown = d.findChild<QComboBox*>("outputCombo")->currentData().toString();
    Click(d, "okButton");
  });
  app.Run(CM_MIDISETUP);
  EXPECT_EQ(shown, "Roland");
  EXPECT_EQ(PrivateProfile(app.f->Ini()).GetString("Parameter", "MidiDevice", "?", 80), "Roland");
}

TEST(GuiMidiSetup, CancelOrEscapeChangesNothing) {
  for (const bool escape : {false, true}) {
    Started app("gui/options_as_loaded.ini");
    WhenShown<TMidiDialog>([&](TMidiDialog& d) {
      Type(d, "midiChannelEdit", "3");
      Type(d, "midiVelocityEdit", "0");
      if (escape) {
        QTest::keyClick(&Edit(d, "midiVelocityEdit"), Qt::Key_Escape);
      } else {
        Click(d, "cancelButton");
      }
    });
    app.Run(CM_MIDISETUP);
    EXPECT_EQ(app.s().MidiChannel, 1) << (escape ? "escape" : "cancel") << ": 20 in the file, replaced when read";
    EXPECT_EQ(app.s().MidiVel, 90);
    EXPECT_EQ(app.f->IniBytes(), app.before);
  }
}

// ---- General options ----

TEST(GuiGeneralOptions, ShowsTheSettingsInTheirFieldsAndOrder) {
  Started app("gui/options_as_loaded.ini");
  app.s().CFChord = 1;
  QString title, editor, focused;
  QStringList shown, labels, tabs;
  bool intervals = true, chord = false;
  QString fretTyped, stringTyped;
  WhenShown<TOptDialog>([&](TOptDialog& d) {
    title = d.windowTitle();
    focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
    editor = Edit(d, "preferredEditorEdit").text();
    for (const char* name : {"topPageBorderEdit", "leftPageBorderEdit", "fretSpacingEdit", "stringSpacingEdit"})
      shown << Edit(d, name).text();
    intervals = d.findChild<QCheckBox*>("displayIntervalsCheck")->isChecked();
    chord = d.findChild<QCheckBox*>("playFullChordCheck")->isChecked();
    labels = LabelTexts(d);
    tabs = TabOrder(d);
    ExpectControlsFit(d);
    // The fret field takes three characters, the string field any number.
    Type(d, "fretSpacingEdit", "123456");
    Type(d, "stringSpacingEdit", "123456");
    fretTyped = Edit(d, "fretSpacingEdit").text();
    stringTyped = Edit(d, "stringSpacingEdit").text();
    d.close();  // the close box
  });
  app.Run(CM_GENERALOPTIONS);

  EXPECT_EQ(title, "General Fretwise Options");
  EXPECT_EQ(editor, "vi");
  EXPECT_EQ(shown, QStringList({"50", "40", "30", "30"}));
  EXPECT_FALSE(intervals);
  EXPECT_TRUE(chord);
  EXPECT_EQ(labels,
            QStringList({"Preferred editor:", "For printing:", "Top page border:", "px", "Left page border:", "px",
                         "Display options:", "Chord Finder", "Fret spacing:", "px", "String spacing:", "px",
                         "Spelling:", "Notation:", DisplayText(SpellingMeaning(NoteSpelling::Classic))}));
  // Tab reaches every control in reading order, the check boxes included; the first field has the focus.
  EXPECT_EQ(tabs, QStringList({"preferredEditorEdit", "topPageBorderEdit", "leftPageBorderEdit", "fretSpacingEdit",
                               "stringSpacingEdit", "spellingCombo", "notationCombo", "displayIntervalsCheck",
                               "playFullChordCheck",
                               "okButton", "cancelButton"}));
  EXPECT_EQ(focused, "preferredEditorEdit");
  EXPECT_EQ(fretTyped, "123");
  EXPECT_EQ(stringTyped, "123456");
  // Closed: nothing changed.
  EXPECT_EQ(app.s().StringSpacing, 30);
  EXPECT_EQ(app.f->IniBytes(), app.before);
}

TEST(GuiGeneralOptions, ConfirmedValuesAreCheckedWrittenInOrderAndTheFretSpacingRaisedInMemory) {
  Started app("gui/options_keys_not_in_file.ini");
  app.s().CharWidth = 12;
  app.s().LineHeight = 15;
  WhenShown<TOptDialog>([&](TOptDialog& d) {
    Type(d, "preferredEditorEdit", "kate --new");
    Type(d, "topPageBorderEdit", "150");
    Type(d, "leftPageBorderEdit", "0");
    Type(d, "fretSpacingEdit", "10");
    Type(d, "stringSpacingEdit", "1000");
    d.findChild<QCheckBox*>("displayIntervalsCheck")->click();
    d.findChild<QCheckBox*>("playFullChordCheck")->click();
    Click(d, "okButton");
  });
  app.Run(CM_GENERALOPTIONS);

  const TSettings& s = app.s();
  EXPECT_EQ(s.PageTop, 30);
  EXPECT_EQ(s.PageLeft, 0);
  EXPECT_EQ(s.FretSpacing, 38) << "3 x CharWidth + 2, in memory";
  EXPECT_EQ(s.StringSpacing, 30);
  EXPECT_EQ(s.CFIntervals, 1);
  EXPECT_EQ(s.CFChord, 1);
  EXPECT_EQ(s.PrefEditor, "kate --new");
  ASSERT_EQ(app.f->Messages().boxes.size(), 1u);
  EXPECT_EQ(app.f->Messages().boxes[0].text, "FretSpacing too small, adjusted");
  EXPECT_EQ(app.f->Messages().boxes[0].caption, "General Options");
  EXPECT_EQ(app.f->IniBytes(), AfterWrites(app.before, {{"PageTop", "30"},
                                                        {"PageLeft", "0"},
                                                        {"FretSpacing", "30"},
                                                        {"StringSpacing", "30"},
                                                        {"CFIntervals", "1"},
                                                        {"CFChord", "1"},
                                                        {"PrefEditor", "kate --new"},
                                                        {"Spelling", "classic"},
                                                        {"Notation", "English"}}));
  EXPECT_TRUE(app.Repainted());
}

TEST(GuiGeneralOptions, ConfirmedUnchangedShowsAFileBorderOutOfRangeReplacedAndWritesItBack) {
  Started app("gui/options_longer_than_their_fields.ini");
  QStringList shown;
  WhenShown<TOptDialog>([&](TOptDialog& d) {
    for (const char* name : {"topPageBorderEdit", "leftPageBorderEdit", "fretSpacingEdit", "stringSpacingEdit"})
      shown << Edit(d, name).text();
    Click(d, "okButton");
  });
  app.Run(CM_GENERALOPTIONS);

  EXPECT_EQ(shown, QStringList({"30", "40", "30", "30"}));
  EXPECT_EQ(app.s().PageTop, 30);
  EXPECT_EQ(app.f->IniBytes(), AfterWrites(app.before, {{"PageTop", "30"}, {"Spelling", "classic"}, {"Notation", "English"}}));
}

// The four spellings are offered with the file's one chosen; OK writes the
// choice and the key list takes its names at once, keeping the key selected.
TEST(GuiGeneralOptions, TheChosenSpellingIsWrittenAndTheKeyListFollows) {
  struct Case {
    const char* chosen;
    QStringList keys;
    const char* selected;  // was C#
  } const cases[] = {
      {"flats", {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"}, "Db"},
      {"sharps", {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}, "C#"},
      {"key",
       {"C", "C#", "Db", "D", "D#", "Eb", "E", "F", "F#", "Gb", "G", "G#", "Ab", "A", "A#", "Bb", "B"},
       "C#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    Started app("gui/spelling_and_capo_unset.ini");
    EXPECT_EQ(app.f->Items(ID_KEYCOMBO),
              QStringList({"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "B"}));
    QStringList offered;
    QString shown;
    WhenShown<TOptDialog>([&](TOptDialog& d) {
      auto* combo = d.findChild<QComboBox*>("spellingCombo");
      for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
      shown = combo->currentText();
      EXPECT_LE(combo->sizeHint().width(), combo->width());
      combo->setCurrentIndex(combo->findText(QString::fromLatin1(c.chosen)));
      // The line under the choice explains it, as each entry's tooltip does.
      const QString help = d.findChild<QLabel*>("spellingHelp")->text();
      EXPECT_TRUE(help.startsWith(QString::fromLatin1(c.chosen) + ": ")) << help.toStdString();
      EXPECT_EQ(help, combo->itemData(combo->currentIndex(), Qt::ToolTipRole).toString());
      Click(d, "okButton");
    });
    app.Run(CM_GENERALOPTIONS);

    EXPECT_EQ(offered, QStringList({"classic", "sharps", "flats", "key"}));
    EXPECT_EQ(shown, "classic") << "no Spelling in the file";
    EXPECT_EQ(PrivateProfile(app.f->Ini()).GetString("Parameter", "Spelling", "", 16), c.chosen);
    EXPECT_EQ(app.f->Items(ID_KEYCOMBO), c.keys);
    EXPECT_EQ(app.f->Selected(ID_KEYCOMBO), c.selected);
  }
}

// Each notation is offered on its example; OK writes the choice, and the key
// list and the view take its names at once.
TEST(GuiGeneralOptions, TheChosenNotationIsWrittenAndTheViewRedrawsInIt) {
  Started app("gui/spelling_and_capo_unset.ini");
  app.f->Choose(ID_KEYCOMBO, "Bb");
  app.f->Trigger(CM_CALCULATE);
  app.f->Settle();
  QStringList offered;
  QString shown;
  WhenShown<TOptDialog>([&](TOptDialog& d) {
    auto* combo = d.findChild<QComboBox*>("notationCombo");
    for (int i = 0; i < combo->count() - 1; ++i) offered << combo->itemText(i);
    shown = combo->currentText();
    combo->setCurrentIndex(combo->findText(QStringLiteral("German: H - B - F#")));
    Click(d, "okButton");
  });
  app.Run(CM_GENERALOPTIONS);

  EXPECT_EQ(offered, QStringList({"English: B - Bb - F#", "German: H - B - F#", "GermanIsEs: H - B - Fis",
                                  "Dutch: B - Bes - Fis", "Solfege: Si - Sib - Fa#"}));
  EXPECT_EQ(shown, "English: B - Bb - F#") << "no Notation in the file";
  EXPECT_EQ(PrivateProfile(app.f->Ini()).GetString("Parameter", "Notation", "", 16), "German");
  EXPECT_EQ(app.f->Items(ID_KEYCOMBO), QStringList({"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "B", "H"}));
  EXPECT_EQ(app.f->Selected(ID_KEYCOMBO), "B") << "B flat stays selected";
  EXPECT_TRUE(app.Repainted());
  ASSERT_TRUE(app.f->Ctx().Calculation.Voicings);
  const auto lines = HeaderLines(*app.f->Ctx().Calculation.Voicings, false);
  EXPECT_EQ(lines[0], "* Fretboard view for: B maj");
  EXPECT_EQ(lines[3], "Tuning = Standard (E2 A2 D3 G3 H3 E4)");
}

// An unknown spelling in the file reads as classic with no box at start (check
// reports it); the dialog shows classic and a cancel leaves the file's text.
TEST(GuiGeneralOptions, AnUnknownSpellingReadsAsClassicAndStaysInTheFileUntilConfirmed) {
  std::string ini = FixtureText("gui/spelling_and_capo_unset.ini");
  // Placed right before MidiTime, so the new line falls into the same section as that key. If the
  // fixture had no MidiTime, insert would throw and the test would fail.
  ini.insert(ini.find("MidiTime"), "Spelling=german\n");
  AppFixture f(ini);
  f.Start();
  EXPECT_TRUE(f.Messages().boxes.empty());
  EXPECT_EQ(f.Items(ID_KEYCOMBO), QStringList({"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "B"}));
  QString shown;
  WhenShown<TOptDialog>([&](TOptDialog& d) {
    shown = d.findChild<QComboBox*>("spellingCombo")->currentText();
    Click(d, "cancelButton");
  });
  f.Trigger(CM_GENERALOPTIONS);
  f.Settle();
  EXPECT_EQ(shown, "classic");
  EXPECT_EQ(PrivateProfile(f.Ini()).GetString("Parameter", "Spelling", "", 16), "german");
}

// Text typed into the key box that matched no key is still there after the
// list takes the new spelling's names.
TEST(GuiGeneralOptions, AKeyTypedAndUnmatchedOutlivesTheNewSpelling) {
  Started app("gui/spelling_and_capo_unset.ini");
  QComboBox& keys = app.f->Combo(ID_KEYCOMBO);
  keys.setFocus();
  // Selected first, so that the H replaces the shown key instead of being added to it. A combo box
  // hands its keys on to its edit field.
  keys.lineEdit()->selectAll();
  QTest::keyClicks(&keys, "H");
  WhenShown<TOptDialog>([](TOptDialog& d) {
    auto* combo = d.findChild<QComboBox*>("spellingCombo");
    combo->setCurrentIndex(combo->findText(QStringLiteral("flats")));
    Click(d, "okButton");
  });
  app.Run(CM_GENERALOPTIONS);
  EXPECT_EQ(app.f->Items(ID_KEYCOMBO).size(), 12);
  EXPECT_EQ(app.f->Items(ID_KEYCOMBO)[1], "Db");
  // Refilling a combo box can replace the text in its edit field, so this checks that the typed
  // text was put back or left alone.
  EXPECT_EQ(keys.currentText(), "H");
}

// The finder open meanwhile names its picks in the new spelling at once.
TEST(GuiGeneralOptions, AnOpenFinderTakesTheChosenSpelling) {
  FinderFixture f;
  f.Open();
  // The three picks make a minor triad on C#, a root whose name differs between the classic and
  // the flat spelling.
  for (const auto& [s, fret] : std::vector<std::pair<int, int>>{{5, 4}, {4, 2}, {3, 1}}) f.LeftClick(s, fret);
  EXPECT_EQ(f.Result(), "Intervals: 1 b3 5 (C#m)");
  WhenShown<TOptDialog>([](TOptDialog& d) {
    auto* combo = d.findChild<QComboBox*>("spellingCombo");
    combo->setCurrentIndex(combo->findText(QStringLiteral("flats")));
    Click(d, "okButton");
  });
  f.App().Trigger(CM_GENERALOPTIONS);
  f.App().Settle();
  // No further pick was made, so the new name can only come from the option command itself.
  EXPECT_EQ(f.Result(), "Intervals: 1 b3 5 (Dbm)");
}

TEST(GuiGeneralOptions, CancelledStillRaisesSpacingsTooSmallForTheFont) {
  Started app("gui/options_as_loaded.ini");
  // As the font command leaves them: frets at CharWidth + 2 only.
  app.s().CharWidth = 10;
  app.s().FretSpacing = 12;
  app.s().LineHeight = 40;
  WhenShown<TOptDialog>([&](TOptDialog& d) {
    Type(d, "topPageBorderEdit", "7");
    Click(d, "cancelButton");
  });
  app.Run(CM_GENERALOPTIONS);

  EXPECT_EQ(app.s().FretSpacing, 32);
  EXPECT_EQ(app.s().StringSpacing, 40);
  EXPECT_EQ(app.s().PageTop, 50);
  std::vector<std::string> shown;
  for (const auto& box : app.f->Messages().boxes) shown.push_back(box.text + "|" + box.caption);
  EXPECT_EQ(shown, std::vector<std::string>({"MidiChannel out of 0..15, set to 1|General Options",  // at start
                                             "FretSpacing too small, adjusted|General Options",
                                             "StringSpacing too small, adjusted|General Options"}));
  EXPECT_EQ(app.f->IniBytes(), app.before);
  EXPECT_TRUE(app.Repainted());
}

// ---- Both dialogs ----

// Over a value longer than its field the user may delete and replace, but
// typing never makes the text longer than the field takes. The file's values
// are held to their ranges when read, so the long ones are put in memory.
TEST(GuiOptionFields, TypingOverAValueLongerThanItsFieldIsStillLimited) {
  struct Case {
    int command;
    const char* field;
    std::int16_t TSettings::*setting;
    std::string shown;
    int takes;  // characters the field takes when typed
  };
  const Case cases[] = {
      {CM_MIDISETUP, "midiChannelEdit", &TSettings::MidiChannel, "100", 2},
      {CM_MIDISETUP, "midiTimeoutEdit", &TSettings::MidiTime, "25", 1},
      {CM_GENERALOPTIONS, "topPageBorderEdit", &TSettings::PageTop, "1000", 3},
  };
  for (const Case& c : cases) {
    Started app("gui/options_longer_than_their_fields.ini");
    app.s().*c.setting = static_cast<std::int16_t>(std::stoi(c.shown));
    std::string typedAtEnd, deletedThenTyped, retyped;
    WhenShown<QDialog>([&](QDialog& d) {
      QLineEdit& edit = Edit(d, c.field);
      edit.setFocus();
      QTest::keyClick(&edit, Qt::Key_End);
      QTest::keyClick(&edit, Qt::Key_5);
      typedAtEnd = edit.text().toStdString();
      QTest::keyClick(&edit, Qt::Key_Backspace);
      QTest::keyClick(&edit, Qt::Key_5);
      deletedThenTyped = edit.text().toStdString();
      Type(d, c.field, "12345");
      retyped = edit.text().toStdString();
      d.reject();
    });
    app.Run(c.command);

    EXPECT_EQ(typedAtEnd, c.shown) << c.field;
    EXPECT_EQ(deletedThenTyped, c.shown.substr(0, c.shown.size() - 1)) << c.field;
    EXPECT_EQ(retyped, std::string("12345").substr(0, c.takes)) << c.field;
    EXPECT_EQ(app.f->IniBytes(), app.before) << c.field;
  }
}

// ---- Display font ----

QFont BoldItalicSerif(int points) {
  QFont font(QStringLiteral("DejaVu Serif"), points, QFont::Bold, true);
  // The style name is set besides weight and slant, as the tests expect to find exactly this text
  // again as FontStyle.
  font.setStyleName(QStringLiteral("Bold Italic"));
  return font;
}

// Presses the dialog's standard Ok button, found through its button box and not by an object name
// as Click does.
void ConfirmFont(FontColourDialog& d) { d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

TEST(GuiDisplayFont, ConfirmedFontIsUsedWrittenInOrderAndTheSpacingsRaisedInMemoryOnly) {
  Started app("gui/options_keys_not_in_file.ini");
  WhenShown<FontColourDialog>([&](FontColourDialog& d) {
    EXPECT_TRUE(d.FontPart().testOption(QFontDialog::DontUseNativeDialog));
    d.FontPart().setCurrentFont(BoldItalicSerif(36));
    d.ColourList().setCurrentIndex(d.ColourList().findText("Blue"));
    ConfirmFont(d);
  });
  app.Run(CM_DISPLAYFONT);

  const TSettings& s = app.s();
  // Points to pixels at 72 points to the inch. Adding 36, half the divisor, rounds to the nearest
  // pixel: at 96 dots per inch, 36 points give 3492 / 72, cut to 48.
  const int pixels = (36 * app.f->Client().viewport()->logicalDpiY() + 36) / 72;
  ASSERT_TRUE(s.DisplayFont.has_value());
  EXPECT_EQ(s.DisplayFont->face, "DejaVu Serif");
  EXPECT_EQ(s.DisplayFont->height, -pixels);
  EXPECT_EQ(s.DisplayFont->weight, 700);
  EXPECT_TRUE(s.DisplayFont->italic);
  EXPECT_EQ(s.FontStyle, "Bold Italic");
  EXPECT_EQ(s.FontColor, MakeColour(0, 0, 255));
  // Measured on the view: a font this large raises both spacings past 30.
  const QFontMetrics metrics(BoldItalicSerif(36), app.f->Client().viewport());
  EXPECT_NEAR(s.LineHeight, metrics.height(), 2);
  EXPECT_EQ(s.StringSpacing, s.LineHeight + 2);
  // The font command asks for one character width plus 2 between frets. The general options ask
  // for three widths plus 2.
  EXPECT_EQ(s.FretSpacing, std::max(30, s.CharWidth + 2));
  // Neither spacing is in this list, so the raised values stay out of the file.
  EXPECT_EQ(app.f->IniBytes(), AfterWrites(app.before, {{"FontName", "DejaVu Serif"},
                                                        {"FontSize", std::to_string(-pixels)},
                                                        {"FontStyle", "Bold Italic"},
                                                        {"FontColor", "0 0 255"}}));
  EXPECT_TRUE(app.Repainted());
}

TEST(GuiDisplayFont, FontNameIsTheFaceTheSystemUses) {
  Started app("gui/options_keys_not_in_file.ini");
  // QFontInfo tells which family the system really uses for a requested name.
  const QString used = QFontInfo(QFont(QStringLiteral("Sans Serif"))).family();
  ASSERT_NE(used, "Sans Serif") << "the test needs a font alias";
  WhenShown<FontColourDialog>([&](FontColourDialog& d) {
    d.FontPart().setCurrentFont(QFont(QStringLiteral("Sans Serif"), 12));
    ConfirmFont(d);
  });
  app.Run(CM_DISPLAYFONT);
  // Memory keeps the name that was chosen, while the file gets the family it resolves to.
  EXPECT_EQ(app.s().DisplayFont->face, "Sans Serif");
  EXPECT_EQ(app.f->Ctx().Profile.GetString("Parameter", "FontName", "", kFontNameCapacity), used.toStdString());
}

TEST(GuiDisplayFont, TheNextDialogStartsFromTheLastChoiceAndCancelWritesNothingButRepaints) {
  Started app("gui/options_keys_not_in_file.ini");
  WhenShown<FontColourDialog>([&](FontColourDialog& d) {
    d.FontPart().setCurrentFont(BoldItalicSerif(14));
    d.ColourList().setCurrentIndex(d.ColourList().findText("Maroon"));
    ConfirmFont(d);
  });
  app.Run(CM_DISPLAYFONT);
  // A copy, since the second command works on the same settings object.
  const TSettings chosen = app.s();

  QFont shown;
  QString style;
  Colour colour = 0;
  WhenShown<FontColourDialog>([&](FontColourDialog& d) {
    shown = d.CurrentFont();
    style = d.StyleText();
    colour = d.CurrentColour();
    // Another font is picked before the cancel, so that there is a change to be dropped.
    d.FontPart().setCurrentFont(QFont(QStringLiteral("DejaVu Sans Mono"), 30));
    d.reject();
  });
  app.Run(CM_DISPLAYFONT);

  EXPECT_EQ(shown.family(), "DejaVu Serif");
  EXPECT_EQ(shown.pointSize(), 14);
  EXPECT_EQ(style, "Bold Italic");
  EXPECT_EQ(colour, MakeColour(128, 0, 0));
  // Run took before anew, so this compares with the file as the confirmed first dialog left it.
  EXPECT_EQ(app.f->IniBytes(), app.before);
  EXPECT_EQ(*app.s().DisplayFont, *chosen.DisplayFont);
  EXPECT_EQ(app.s().LineHeight, chosen.LineHeight);
  EXPECT_TRUE(app.Repainted());
}

TEST(GuiDisplayFont, AppliesToTheViewAndTheOpenFinderAtOnce) {
  Started app("gui/options_keys_not_in_file.ini");
  app.f->Trigger(CM_CHORDFINDER);
  app.f->Settle();
  ASSERT_NE(app.f->Frame().Finder().Window(), nullptr);
  PaintCounter finderPaints(*app.f->Frame().Finder().Window());
  WhenShown<FontColourDialog>([&](FontColourDialog& d) {
    d.FontPart().setCurrentFont(BoldItalicSerif(20));
    ConfirmFont(d);
  });
  app.Run(CM_DISPLAYFONT);
  EXPECT_TRUE(app.Repainted());
  EXPECT_GT(finderPaints.paints, 0);
}

TEST(GuiDisplayFont, AtStartSpacingsTooSmallForTheFontAreRaisedInMemoryOnly) {
  Started app("gui/large_font_small_spacings.ini");
  const TSettings& s = app.s();
  // Makes sure the fixture's font really needs more than the usual 30. With a smaller one the
  // checks below would show little.
  ASSERT_GT(s.LineHeight, 30);
  // The larger of the font command's and the general options' minimums.
  EXPECT_EQ(s.StringSpacing, s.LineHeight + 2);
  EXPECT_EQ(s.FretSpacing, 3 * s.CharWidth + 2);
  // At the start the spacings are raised silently, unlike in the general options, where a box
  // reports each one.
  EXPECT_TRUE(app.f->Messages().boxes.empty());
  // The file keeps its 20 for both spacings.
  EXPECT_EQ(app.f->Ctx().Profile.GetInt("Parameter", "FretSpacing", 0), 20);
  EXPECT_EQ(app.f->Ctx().Profile.GetInt("Parameter", "StringSpacing", 0), 20);
}

// ---- Colours ----

QPushButton& AddToCustomColours(QColorDialog& d) {
  for (QPushButton* button : d.findChildren<QPushButton*>()) {
    // The ampersand marks the shortcut letter and is removed from a copy of the text. The button
    // is found by its English wording, so the test relies on Qt running untranslated.
    if (button->text().remove('&') == "Add to Custom Colors") return *button;
  }
  throw std::runtime_error("no add button");
}

// The dialog's custom colour boxes as colours.
std::array<Colour, 16> CustomColours() {
  std::array<Colour, 16> colours{};
  for (int i = 0; i < 16; ++i) {
    // Qt keeps the custom colours once for the whole program, not per dialog. What a test reads
    // here is therefore what the command last put in or the user last changed.
    const QColor c = QColorDialog::customColor(i);
    colours[i] = MakeColour(c.red(), c.green(), c.blue());
  }
  return colours;
}

// Opens the swatch's colour dialog, which picks colour there and confirms.
// The colour it opened on goes to shownColour.
void PickForSwatch(IntervalColoursDialog& d, int entry, const QColor& colour, QColor* shownColour = nullptr) {
  // Armed before the swatch is clicked, as the click opens the colour dialog and does not return
  // until it has closed. The caller can look at the swatch's new colour straight afterwards.
  WhenShown<QColorDialog>([&](QColorDialog& c) {
    EXPECT_TRUE(c.testOption(QColorDialog::DontUseNativeDialog));
    // Read before the new colour is set, which would overwrite it.
    if (shownColour) *shownColour = c.currentColor();
    c.setCurrentColor(colour);
    c.accept();
  });
  d.Swatch(entry).click();
}

QColor SwatchColour(IntervalColoursDialog& d, int entry) {
  // Takes the colour from the drawn icon, two pixels in from its corner, so the test sees what the
  // user sees and not a stored value.
  return d.Swatch(entry).icon().pixmap(d.Swatch(entry).iconSize()).toImage().pixelColor(2, 2);
}

// Each swatch names the intervals the view draws in its colour; Tab visits
// the swatches in reading order, starting on the first.
TEST(GuiColours, IntervalColoursEditorLabelsEachSwatchWithItsIntervals) {
  Started app("gui/options_as_loaded.ini");
  QStringList labels;
  QStringList order;
  WhenShown<IntervalColoursDialog>([&](IntervalColoursDialog& d) {
    labels = LabelTexts(d);
    order = TabOrder(d);
    d.reject();
  });
  app.Run(CM_INTERVALCOLORS);
  EXPECT_EQ(labels, QStringList({"1", "b2 2", "b3 3", "4",                                          //
                                 "b5 5 #5", "6", "b7 7", "degree 8: no interval",                   //
                                 "b9 9 #9", "degree 10: no interval", "11 #11", "degree 12: no interval",  //
                                 "13 #13", "degree 14: no interval", "degree 15: no interval",      //
                                 "degree 16: no interval", "&Colors drawn:"}));
  QStringList expectedOrder;
  for (int i = 0; i < 16; ++i) expectedOrder << QStringLiteral("intervalColour%1").arg(i);
  expectedOrder << "degreeColours" << "okButton" << "cancelButton";
  EXPECT_EQ(order, expectedOrder);
}

TEST(GuiColours, IntervalColoursConfirmedWritesAllSixteenWithTheEditedSwatch) {
  Started app("gui/options_as_loaded.ini");
  // Copied before the command runs, to serve both as the colours expected to survive and as the
  // base for the edited set.
  const std::array<Colour, 16> loaded = app.s().IntervalColors;
  QColor opened;
  QColor shownAfter;
  WhenShown<IntervalColoursDialog>([&](IntervalColoursDialog& d) {
    PickForSwatch(d, 2, QColor(200, 100, 50), &opened);
    shownAfter = SwatchColour(d, 2);
    Click(d, "okButton");
  });
  app.Run(CM_INTERVALCOLORS);

  EXPECT_EQ(opened, ToQColor(loaded[2])) << "the colour dialog opens on the swatch's colour";
  EXPECT_EQ(shownAfter, QColor(200, 100, 50));
  std::array<Colour, 16> expectedColours = loaded;
  expectedColours[2] = MakeColour(200, 100, 50);
  EXPECT_EQ(app.s().IntervalColors, expectedColours);
  // Entry 2 holds the edited colour; the others are the loaded ones.
  const char* const written[16] = {"255 0 0",   "0 255 0",     "200 100 50", "255 255 0",   "0 255 255", "255 0 255",
                                   "128 0 0",   "0 128 0",     "0 0 128",    "128 128 0",   "0 128 128", "128 0 128",
                                   "64 64 64", "192 192 192", "10 20 30",   "250 240 230"};
  Writes expected;
  // All sixteen keys are written in index order, DefColor0 first, though one swatch changed.
  for (int i = 0; i < 16; ++i) expected.emplace_back("DefColor" + std::to_string(i), written[i]);
  EXPECT_EQ(app.f->IniBytes(), AfterWrites(app.before, expected));
  EXPECT_TRUE(app.Repainted());
}

// The editor edits the set the screen shows: on a dark desktop, the DarkColor keys.
TEST(GuiColours, OnADarkDesktopTheDarkSetIsEditedAndTheLightSetKept) {
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(20, 20, 20));
  dark.setColor(QPalette::Text, QColor(240, 240, 240));
  const QPalette before = QApplication::palette();
  QApplication::setPalette(dark);
  Started app("gui/colour_scheme_system.ini");
  const std::array<Colour, 16> light = app.s().IntervalColors;
  QColor opened;
  WhenShown<IntervalColoursDialog>([&](IntervalColoursDialog& d) {
    PickForSwatch(d, 0, QColor(250, 90, 90), &opened);
    Click(d, "okButton");
  });
  app.Run(CM_INTERVALCOLORS);
  QApplication::setPalette(before);

  EXPECT_EQ(opened, QColor(255, 110, 110));
  EXPECT_EQ(app.s().DarkIntervalColors[0], MakeColour(250, 90, 90));
  EXPECT_EQ(app.s().IntervalColors, light);
  const std::string written = app.f->IniBytes();
  EXPECT_NE(written.find("DarkColor0=250 90 90"), std::string::npos);
  EXPECT_NE(written.find("DefColor0=200 0 0"), std::string::npos);
  EXPECT_EQ(written.find("DefColor1="), std::string::npos);
}

// The colour-blind set replaces the swatches while chosen; the user's own
// colours stay in memory and in the file, and come back with Standard.
TEST(GuiColours, TheColourBlindSetIsChosenBesideTheSwatchesAndKeepsTheUsersColours) {
  Started app("gui/options_as_loaded.ini");
  const std::array<Colour, 16> loaded = app.s().IntervalColors;
  QColor shownBlind;
  QColor shownOwn;
  bool swatchEnabled = true;
  WhenShown<IntervalColoursDialog>([&](IntervalColoursDialog& d) {
    d.DegreesBox().setCurrentIndex(d.DegreesBox().findData(static_cast<int>(DegreeColours::ColourBlind)));
    shownBlind = SwatchColour(d, 0);
    swatchEnabled = d.Swatch(0).isEnabled();
    Click(d, "okButton");
  });
  app.Run(CM_INTERVALCOLORS);
  EXPECT_EQ(shownBlind, ToQColor(ColourBlindSet(false)[0]));
  EXPECT_FALSE(swatchEnabled);
  EXPECT_EQ(app.s().Degrees, DegreeColours::ColourBlind);
  EXPECT_EQ(app.s().IntervalColors, loaded);
  EXPECT_NE(app.f->IniBytes().find("DegreeColours=colourblind"), std::string::npos);
  EXPECT_NE(app.f->IniBytes().find("DefColor0=255 0 0"), std::string::npos);

  WhenShown<IntervalColoursDialog>([&](IntervalColoursDialog& d) {
    EXPECT_EQ(d.Degrees(), DegreeColours::ColourBlind);
    d.DegreesBox().setCurrentIndex(d.DegreesBox().findData(static_cast<int>(DegreeColours::Standard)));
    shownOwn = SwatchColour(d, 0);
    Click(d, "okButton");
  });
  app.Run(CM_INTERVALCOLORS);
  EXPECT_EQ(shownOwn, ToQColor(loaded[0]));
  EXPECT_EQ(app.s().Degrees, DegreeColours::Standard);
  EXPECT_NE(app.f->IniBytes().find("DegreeColours=standard"), std::string::npos);
}

// Cancel, Escape or the colour dialog cancelled: nothing written, nothing
// changed in memory, nothing repainted.
TEST(GuiColours, IntervalColoursCancelledChangeNothing) {
  const std::vector<std::function<void(IntervalColoursDialog&)>> endings{
      [](IntervalColoursDialog& d) { Click(d, "cancelButton"); },
      [](IntervalColoursDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
  };
  for (std::size_t i = 0; i < endings.size(); ++i) {
    Started app("gui/options_as_loaded.ini");
    const std::array<Colour, 16> loaded = app.s().IntervalColors;
    WhenShown<IntervalColoursDialog>([&](IntervalColoursDialog& d) {
      // A swatch is changed first, so that the cancel has an edit to throw away.
      PickForSwatch(d, 0, QColor(1, 2, 3));
      endings[i](d);
    });
    app.Run(CM_INTERVALCOLORS);
    EXPECT_EQ(app.f->IniBytes(), app.before) << i;
    EXPECT_EQ(app.s().IntervalColors, loaded) << i;
    EXPECT_FALSE(app.Repainted()) << i;
  }

  // A swatch's colour dialog cancelled keeps the swatch as it was.
  Started app("gui/options_as_loaded.ini");
  const std::array<Colour, 16> loaded = app.s().IntervalColors;
  QColor shown;
  WhenShown<IntervalColoursDialog>([&](IntervalColoursDialog& d) {
    // Armed from inside the editor's own handler, just before the click that opens the inner
    // dialog.
    WhenShown<QColorDialog>([](QColorDialog& c) {
      c.setCurrentColor(QColor(9, 9, 9));
      c.reject();
    });
    d.Swatch(5).click();
    shown = SwatchColour(d, 5);
    // The editor is confirmed although the colour dialog was cancelled, so equal colours
    // afterwards show that the swatch itself was not touched.
    Click(d, "okButton");
  });
  app.Run(CM_INTERVALCOLORS);
  EXPECT_EQ(shown, ToQColor(loaded[5]));
  EXPECT_EQ(app.s().IntervalColors, loaded);
}

TEST(GuiColours, FretColourOfPureBlueIsWrittenAndEditedCustomColoursStayInMemory) {
  Started app("gui/options_as_loaded.ini");
  const std::array<Colour, 16> loaded = app.s().IntervalColors;
  std::array<Colour, 16> offered{};
  QColor startColour;
  WhenShown<QColorDialog>([&](QColorDialog& d) {
    offered = CustomColours();
    startColour = d.currentColor();
    d.setCurrentColor(QColor(0, 0, 255));
    // Puts the current colour, blue, into a custom colour box. The boxes stand for the interval
    // colours, so this edits the first of those.
    AddToCustomColours(d).click();
    d.accept();
  });
  app.Run(CM_FRETCOLOR);

  EXPECT_EQ(offered, loaded) << "the custom colours are the interval colours";
  EXPECT_EQ(startColour, QColor(Qt::black)) << "no colour is handed in";
  EXPECT_EQ(app.s().FretColor, MakeColour(0, 0, 255));
  EXPECT_EQ(app.s().IntervalColors[0], MakeColour(0, 0, 255)) << "the edited box, in memory";
  // Only the fret colour is written. The interval colour changed through the custom box does not
  // reach the file.
  EXPECT_EQ(app.f->IniBytes(), AfterWrites(app.before, {{"FretColor", "0 0 255"}}));
  EXPECT_TRUE(app.Repainted());
}

TEST(GuiColours, CancelledColourCommandsWriteAndRepaintNothing) {
  for (const int command : {CM_FRETCOLOR, CM_STRINGCOLOR}) {
    Started app("gui/options_as_loaded.ini");
    // A copy, because the settings object itself is what the command might change.
    const TSettings loaded = app.s();
    WhenShown<QColorDialog>([&](QColorDialog& d) {
      d.setCurrentColor(QColor(1, 2, 3));
      // Changes a custom box before the cancel, to tell what a cancel undoes from what it leaves.
      AddToCustomColours(d).click();
      d.reject();
    });
    app.Run(command);
    EXPECT_EQ(app.f->IniBytes(), app.before) << command;
    // The first interval colour has changed in memory by now, yet a cancelled command does not ask
    // for a repaint.
    EXPECT_FALSE(app.Repainted()) << command;
    EXPECT_EQ(app.s().FretColor, loaded.FretColor) << command;
    EXPECT_EQ(app.s().StringColor, loaded.StringColor) << command;
    // What the dialog left in its boxes stays in memory.
    EXPECT_EQ(app.s().IntervalColors[0], MakeColour(1, 2, 3)) << command;
  }
}

}  // namespace
}  // namespace fretwise::gui::testing
