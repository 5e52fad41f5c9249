// The floor for start-up and memory measurements: the smallest Qt Widgets
// window that looks like a calculator, a grid of push buttons.
#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal");
    window.resize(281, 450);
    auto* grid = new QGridLayout(&window);
    const QStringList captions = {"%T",  "D%",  "%",   "1/x", "run",  "y^x",  "e^x", "Ln",  "Log",
                                  "OFF", "x-y", "int", "fra", "Mem",  "Ric",  "Can", "C/T", "dec",
                                  "7",   "8",   "9",   "/",   "SCI",  "4",    "5",   "6",   "X",
                                  "1",   "2",   "3",   "+",   "ENT",  "0",    ",",   "<-",  "-",
                                  "00",  "000", "CaS", ":",   "apri", "salva"};
    for (int i = 0; i < captions.size(); ++i)
        grid->addWidget(new QPushButton(captions[i]), i / 6, i % 6);
    window.show();
    return QApplication::exec();
}
