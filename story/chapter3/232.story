@1 izakaya night | ore evasive phone | izakaya_table | dim
[wait 0.5] [music 3] [call-end kano] [phone-open]
テレビだ。いまのはテレビの音だ。\n[カノジョ]そっくりの声の女優が、\nたまたま電話中の役だったのだ。
@2 | ore closed phone | close
[thread-list] [phone-close]
[tap]
@3 | pocket phone
スマホを、ポケットの底へ押しこむ。\n入れたいものが多い週で、\nそろそろ縫い目が心配だ。
@4 | ore serious fists | izakaya_table
ore: ゴンダ。この店でいちばん、\nものを考えなくなる酒はどれだ。
@5 | gonda serious point left | ore neutral right | izakaya_table
ゴンダ: 心神喪失をねらう気か。\n自分で飲んだ場合は減刑されんぞ。\n……芋のロックだ。
@6 | ore closed drink | close
ひと息にあけた。のどが焼けて、\n冷えきった右の靴下のことだけは、\nたしかに忘れた。
@7 | ore cry drink | izakaya_table | tilt
ore: ……まだ考えてる。\nおかわり。こんどは、濃いめで。
@8 | mame worried drink left | ore sigh right | izakaya_table
マメ: ロックに濃いめはないっす。\n先輩、元気出してくださいよ。\n来月には、きっといいこと……痛っ！
@9 swirl | ore wry drink | tilt-left
卓の下で、誰かがマメを踏んだ。\n来月のことなど、どうでもいい。\n俺は今夜を、つぶすことに決めた。
-> 219
