#include "support/remote/Puppet.h"

/// The arguments are the player's name and the JSON text of their options, and then the device's own data folder, if it
/// has one.
int main(int argc, char** argv) {
    if (argc != 3 && argc != 4)
        return EXIT_FAILURE;
    hd::Puppet(argv[1], hd::Value::fromJson(argv[2]).value(), argc == 4 ? argv[3] : "").serve();
}
