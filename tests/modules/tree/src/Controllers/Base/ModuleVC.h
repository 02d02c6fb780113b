#pragma once

template<typename ViewInterface>
class ModuleVC : public ViewInterface
{
};
