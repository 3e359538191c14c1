namespace Brelto::Tidewake::Game {}
