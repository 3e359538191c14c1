namespace Tidewake::App {}
