#include <iostream>

// Until the main window exists the program reports what it is and stops.
int main() {
    std::cout << "Garvessa: the engine is being built; nothing to play yet.\n";
    return 0;
}
