#pragma once
// A borderless black window over the whole screen, laid behind the introduction.
#include <QDialog>

class XCCurtain : public QDialog {
    Q_OBJECT
public:
    explicit XCCurtain(QWidget* parent = nullptr);

    // Shows the curtain maximised.
    void ShowCurtain();

protected:
    void paintEvent(QPaintEvent* event) override;
};
