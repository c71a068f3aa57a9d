#include <iostream>
#include <string>

#include <ormalith/holiday_table.hpp>

// The holidays of 1997 as `ormalith /1997` lists them, with "\n" line ends.
int main() {
    for (const std::string& line :
         ormalith::gregorian_year_list_lines(1997, ormalith::LabelForm::column)) {
        std::cout << line << "\n";
    }
}
