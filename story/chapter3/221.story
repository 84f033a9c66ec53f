@1 izakaya night | ore evasive
[wait 0.5] [music 3]
@2 | ore worried wave
ore: ……俺のです。\nすみません。俺がやりました。
@3 | gonda closed far-left | ore sad wave right flip x=20 | izakaya_table
酔った手が、ひとりでに挙がった。\nとなりでゴンダが「自首」とつぶやく。
@4 | gal work grin hip | close
gal: なんで謝んの。ウケる。\nま、下駄箱で雨もりして、\nよその靴まで濡らしてたけどね、ボロくん。
@5 | ore doubt | close
ore: ボロくん。\n……それは、靴の名前ですよね？
@6 | ore doubt left | gal work wink reach to-nose right
[ギャル]は、にっと笑って、\n靴ではなく、俺の鼻先を指さした。
[gauge gal]
-> 223
