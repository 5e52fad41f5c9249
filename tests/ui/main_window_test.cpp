#include <QtTest>

#include "ui/app/main_window.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opens_with_its_name_and_title() {
        zelto::MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.objectName(), QString("Form1"));
        QCOMPARE(window.windowTitle(), QString("Zelto"));
        QCOMPARE(window.width(), 4215 / 15);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
