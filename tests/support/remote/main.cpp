#include "support/remote/Puppet.h"

/// The arguments are the player's name and the JSON text of their options.
int main(int argc, char** argv) {
    if (argc != 3)
        return EXIT_FAILURE;
    hd::Puppet(argv[1], hd::Value::fromJson(argv[2]).value()).serve();
}
