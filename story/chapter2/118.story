@1 back_street dusk | kano away right | ore worried left | wide
[wait 0.5] [music off]
@2 | kano neutral clasp parcel
kano: ……あ、[俺]くん。\nわあ。びっくりした。
@3 | ore worried | close
ore: ぜんぜん、びっくりしてないな。\n……家でレポートじゃ、なかったのか？
@4 | kano evasive clasp parcel
kano: 面接なの。家庭教師の。\nここの三階のおうちでね、\n小学生に、算数を教えるの。 [music 11]
@5 | kano smile clasp parcel | close
kano: 落ちたら恥ずかしいから、黙ってたの。\nこのビルに来るのも、きょうが初めて。\n……ほんとだよ？
@6 | ore doubt chin
ore: 初めて、か。\n……その包みを持って、面接に？
@7 | kano smile clasp parcel left | ore evasive right | red_thread hood right
kano: わたしのことより、[俺]くんは？\nこんな路地で、何してたのかな。\nフードに、赤い糸をつけて。
@8 | ore fluster | close | think
ore: ……それは。\n（話の穴を突けば、つけてきたのがばれる。\n黙れば、おたがい無傷で帰れる……）
@9 | kano neutral | face
[wait 1.5]
@11 | kano worried clasp parcel | close
kano: 散歩なら、散歩でいいよ。\nわたしも面接で、おあいこ。\n……それとも、何か言いたいことがある？
@12 | kano serious clasp parcel left | ore serious right | dim
[turning-point]
* その話、\nおかしいよ -> 120
* 散歩の\n途中なんだ -> 119
