namespace tamaruke {}
