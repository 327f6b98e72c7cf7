#pragma once
// The optional rules of a battle, one check box per rule (box 101 + k for
// bit k). Read-only, it refuses every change; editable, "Partial Retreats"
// and "No Melee Eliminations" exclude each other and "Default" brings back
// the standard rules. The mask is rebuilt from the boxes when it closes.
#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QPushButton;

class RuleDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kTemplate = "RuleDialog";
    static constexpr int kFirstBox = 101;
    static constexpr int kDefaultButton = 1403;
    static constexpr int kHelpButton = 9;

    RuleDialog(const std::string& templateName, QWidget* parent, std::uint32_t mask, bool readOnly);
    ~RuleDialog() override;

    std::uint32_t Mask() const { return mask_; }
    bool IsReadOnly() const { return readOnly_; }
    // The box of control id 101 + k; null for 101, which has none.
    QCheckBox* Box(int id) const;
    QPushButton* DefaultButton() const { return default_; }
    QPushButton* OkButton() const { return ok_; }

    void done(int result) override;

private:
    void Build();
    void SetChecks();
    void OnRuleClicked(int id);
    void OnDefault();
    void Refuse();

    std::uint32_t mask_;
    bool readOnly_;
    std::array<QCheckBox*, 28> boxes_{};
    QPushButton* ok_ = nullptr;
    QPushButton* default_ = nullptr;
    QPushButton* help_ = nullptr;
};
