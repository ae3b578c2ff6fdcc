#include "desktop/application.h"
#include "qsotally/calculator_window.h"
#include "qsotally/result_folder.h"

int main(int argc, char** argv) {
  desktop::Application application(argc, argv);
  qsotally::TForm1 Form1(qsotally::ResultFolder::InHome());
  return application.Run(Form1);
}
