// texts['page.unshown'] is only mentioned here.
const texts = JSON.parse(pageTexts);
show(texts['page.shown']);
show(pageTexts['page.undeclared']);
show(texts[key]);
show(texts[`page.${name}`]);
