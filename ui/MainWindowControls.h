#pragma once

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QWidget;
class PlateBox;

// The controls of the main window, named as the window names them. All are owned by the window.
struct MainWindowControls {
    QLabel* Image2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* ProgressPanel = nullptr;  // panel 0 of StatusBar1
    QLabel* CountPanel = nullptr;     // panel 1 of StatusBar1
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit_SoftVer = nullptr;
    QPushButton* Button2 = nullptr;
    QTabWidget* PageControl1 = nullptr;

    QWidget* TabSheet1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    PlateBox* Image1 = nullptr;
    QPushButton* Button_NextQ = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QPushButton* Button_result = nullptr;
    QPushButton* Button_RQ = nullptr;
    QPushButton* Button_LoadPic = nullptr;

    QWidget* TabSheet4 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Image3 = nullptr;

    QWidget* TabSheet3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label2 = nullptr;

    QWidget* TabSheet2 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* ListBox_Q = nullptr;
    QListWidget* ListBox_R = nullptr;

    QPushButton* Button3 = nullptr;
};

// Creates every control of the main window on `form` in the window's creation order, with the
// texts, pictures and bank lines it opens with, and sets the keyboard tab order.
MainWindowControls BuildMainWindowControls(QWidget& form);
