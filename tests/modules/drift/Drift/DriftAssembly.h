#pragma once

class DriftAssembly
{
};
