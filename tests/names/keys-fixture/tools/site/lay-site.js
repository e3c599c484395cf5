class Site {
  // The text of `key`; this.text(table, 'site.unlaid') is only mentioned here.
  text(table, key) {
    return table[key];
  }

  layHome(table, hasDownloads, name) {
    const text = (key) => this.text(table, key);
    return [
      text('site.home'),
      text(hasDownloads ? 'site.other' : 'site.home'),
      this.text(table, 'app.name'),
      this.text(table, 'site.undeclared'),
      text(`site.${name}`),
      text(name),
    ];
  }
}
