/*
 * Shows a bit mask of rules as check boxes and turns the boxes back into a mask when the dialog
 * closes. Build creates one box per rule bit, and SetChecks copies mask_ into them. While the
 * dialog is open the boxes hold the current choice and mask_ may lag behind, until done() collects
 * them again. In read-only mode a click is undone and answered with a message, so the boxes keep
 * showing the mask passed in.
 */
#include "app/RuleDialog.h"

#include "app/RuleHelpMap.h"
#include "platform/desktop/Desktop.h"
#include "platform/messagebox/MessageBoxHook.h"
#include "src/Units/OptionalRules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Captions of the boxes, by bit.
constexpr const char* kCaptions[OptionalRule::LastBit + 1] = {
    "",
    "Victory Points for Leader Casualties",
    "Rout Limiting",
    "Isolation Rules",
    "Manual Defensive Fire",
    "Partial Retreats",
    "Line Movement Restriction",
    "Flank Morale Modifier",
    "Melee Terrain Modifiers",
    "Optional Fire Results",
    "Optional Melee Results",
    "Target Density Modifier",
    "Column Pass Through Fire",
    "Weak Zone-Of-Control",
    "Multiple Cavalry Melees",
    "Multiple Infantry Melees",
    "No Opportunity Fire Against Skirmishers",
    "No Retreat Overruns",
    "No Melee Eliminations",
    "Movement Threat Disorder",
    "No Detached Melee",
    "Auto Defensive Fire",
    "Mixed Organization Penalty",
    "Night Movement Fatigue",
    "Optional Melee Resolution",
    "Column Movement Restriction",
    "Strict Line of Sight",
    "Push Skirmishers",
};

// Box ids are 101 plus the bit, so these are 106 and 119. They must follow the order of kCaptions.
constexpr int kPartialRetreats = RuleDialog::kFirstBox + 5;
constexpr int kNoMeleeEliminations = RuleDialog::kFirstBox + 18;
// Bits 1 to 14 fill the first column; bit 15 starts the second at row (15 - 1) % 14 = 0.
constexpr int kRowsPerColumn = 14;

} // namespace

RuleDialog::RuleDialog(const std::string& templateName, QWidget* parent, std::uint32_t mask,
                       bool readOnly)
    : QDialog(parent), mask_(mask), readOnly_(readOnly) {
    setObjectName(QString::fromStdString(templateName));
    setWindowTitle("Optional Rules Dialog");
    // Must come before SetChecks, which skips slots that have no box yet.
    Build();
    SetChecks();
}

RuleDialog::~RuleDialog() = default;

void RuleDialog::Build() {
    auto* grid = new QGridLayout;
    const auto& help = RuleHelpMap();
    for (int k = OptionalRule::FirstBit; k <= OptionalRule::LastBit; ++k) {
        auto* box = new QCheckBox(kCaptions[k], this);
        const int id = kFirstBox + k;
        // The slot index is the bit number. boxes_ has 28 slots, so LastBit can't go beyond 27
        // without enlarging it.
        boxes_[k] = box;
        auto tip = help.find(OptionalRule::Bit(k));
        // A rule without an entry in the help map simply gets no tip.
        if (tip != help.end()) {
            // Rich text, so long tips wrap at the tip width.
            box->setToolTip("<p style='max-width:400px'>" +
                            QString::fromStdString(RuleHelpText(tip->second)).toHtmlEscaped() +
                            "</p>");
            box->setToolTipDuration(32767);
        }
        // Toggled by hand: a read-only box must not change when clicked.
        box->setCheckable(true);
        // Uses clicked, which Qt emits for user actions but not for setChecked. The handlers can
        // therefore change boxes without calling themselves again. The id is captured by value
        // because k moves on with the loop.
        connect(box, &QCheckBox::clicked, this, [this, id] { OnRuleClicked(id); });
        grid->addWidget(box, (k - 1) % kRowsPerColumn, (k - 1) / kRowsPerColumn);
    }
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    default_ = new QPushButton("Default", this);
    connect(default_, &QPushButton::clicked, this, &RuleDialog::OnDefault);
    help_ = new QPushButton("Help", this);
    // The manuals are not opened yet.
    help_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(default_);
    buttons->addWidget(help_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

// Id 106 gives slot 5. Ids outside the array give null, and so does 101, because slot 0 is never
// filled.
QCheckBox* RuleDialog::Box(int id) const {
    const int k = id - kFirstBox;
    return k >= 0 && k < static_cast<int>(boxes_.size()) ? boxes_[k] : nullptr;
}

void RuleDialog::SetChecks() {
    for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
        if (boxes_[k])
            boxes_[k]->setChecked((mask_ & OptionalRule::Bit(k)) != 0);
    }
}

void RuleDialog::Refuse() {
    platform::Desktop::MessageBox(
        this, "Optional rules can only be changed at the beginning of a scenario",
        "Optional Rule Dialog", platform::mb::Ok);
}

// Box(id) can't be null here, since the ids come from the boxes connected in Build.
void RuleDialog::OnRuleClicked(int id) {
    QCheckBox* box = Box(id);
    if (readOnly_) {
        // The click already toggled it; put it back.
        box->setChecked(!box->isChecked());
        Refuse();
        return;
    }
    // Clears the partner whichever way the clicked box went, so both can be off but a click never
    // leaves both on.
    if (id == kPartialRetreats)
        Box(kNoMeleeEliminations)->setChecked(false);
    else if (id == kNoMeleeEliminations)
        Box(kPartialRetreats)->setChecked(false);
}

// Discards the current choices. The new mask is written to the boxes at once, because done() reads
// the boxes and not mask_.
void RuleDialog::OnDefault() {
    if (readOnly_) {
        Refuse();
        return;
    }
    mask_ = OptionalRule::Defaults;
    SetChecks();
}

// QDialog sends accept and reject alike through here, so Mask() reflects the boxes after a cancel
// too; a caller who cares must check the result.
void RuleDialog::done(int result) {
    // Starting from zero drops bits that have no box: bit 0 is lost even if the mask passed in had
    // it set.
    mask_ = 0;
    for (int k = 0; k < static_cast<int>(boxes_.size()); ++k) {
        if (boxes_[k] && boxes_[k]->isChecked())
            mask_ |= OptionalRule::Bit(k);
    }
    QDialog::done(result);
}
