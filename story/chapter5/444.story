@1 black
[loading]
[wait 0.5] [music off]
[fade]
@2 cinema lit screen | eyelids
まぶしい。\n誰かが、事件の途中で電気をつけたらしい。
@3 cinema lit audience deserted | ore surprised right | cinema_seats
スクリーンは、ただの白い布に戻っていた。\n客は俺ひとり。犯人は、わからずじまいだ。 [music 14 fade]
いや、犯人は最初からわかっていた。\nわからないのは、探偵がふり向いたかどうかだ。
@4 | cinema_seats
隣の席は、たたまれていた。\n見ててと言われたスマホも、ない。\n見張りとして、完敗である。
@5 | cardigan_date
ひざが、妙にあたたかい。\n[カノジョ]のカーディガンが、\nきちんと角をそろえて、かけてあった。
@6 | ore sad right | cinema_seats
一度は、戻ってきたのだ。\n戻ってきて、寝顔を見て、これをかけて、\nそれから、起こさずに出ていった。
@7 | ore worried phone
半券の裏に、伝言のひとつもない。\n俺は寝起きの指で、電話をかけた。
@8 | phone
[wait 1] [call-screen kano] [phone-open]
@9 | ore worried call | close
[wait 3] [call-to kano]
@10 | ore surprised call
kano: あ、起きた？　おはよう。\nあんまり気持ちよさそうだったから。\n寝息、三百まで数えちゃった。 [call-talk kano]
@11 | ore wry call | close
ore: ごめん、せっかくのデートなのに。\nいま、どこだ？　すぐ行くよ。
@12 | ore worried call
kano: ううん、もう電車なの。急用ができて。\nバイト先の……親戚の、用事。\n……ほんとだよ？
@13 | ore sad call | close
kano: それとね、あしたは会えないの。\nきょうは、ありがとう。\n……あ、はい、いま行きます。じゃあね。
@14 | ore shock call | face
[call-end kano]
@15 | ore doubt phone
電車の中で「いま行きます」と言う人を、\n俺は運転士のほかに知らない。
@16 | ore sigh right | cinema_seats
あした。土曜日。\nこちらから聞く前に、先にふさがれた。 [phone-close]
@17 | ore closed | close
目を閉じたのは、俺だ。\n信じた結果、置いていかれたのだから、\nせめて寝起きくらいは、よくありたい。
@18 | ore neutral | close
カーディガンをたたむ。\n袖を合わせて、半分に折って。
@19 | ore think | close
いつもの柔軟剤に、知らない匂いがまじる。\n油のような、新しいかばんのような。
@20 | cardigan_date slip
かさ、と音がした。\nポケットから、細長い紙がすべり出る。\n探したんじゃない。落ちてきたのだ。
@21 | dim | statement_time | focus
[effect SE_GIWAKU2] [music 11 fade]
@22 | dim | statement_time scale=1.25
カードの控えだ。きょうの、十二時四十八分。\n手を洗っていたはずの時刻である。
@23 | ore shock | close tilt
紳士小物。名入れ刻印。八千円。\nどこかの紳士の持ち物に、\n消えない字で、何かが彫られた。
[{item}]を手に入れました [get ITEM_MEISAI]
@24 | ore think chin | think
俺の誕生日は、五月だ。\nそれに俺は、どちらかといえば、紳士ではない。
@25 mall day | floor_guide pointed | flashback
[tap]
@26 restaurant day | tote shopping | flashback
[tap]
@27 cinema lit audience deserted | ore sad | close
四階。二十分。紺色の袋。\n見ないようにしてきたものが、\n勝手に一列に並んでしまった。
@28 | ore sad right | cinema_seats | think
わざと落としてるの、と彼女は言った。\nあれは、映画の話だったはずだ。\n……この紙は、いくつめなんだろう。
@29 | clerk neutral
係員: お客さま。上映は終了しております。\nそのお顔のままで結構ですので、\nご退場ください。 [music 14]
@30 | clerk closed left | ore wry right
探偵はふり向きましたか、と聞いてみた。\n「起きていた方だけの特典です」\nもっともだった。
@31 | pocket
控えをポケットに押しこむ。\nカーディガンは入らないので、\n小脇に抱えて帰るしかない。
@32 cinema_lobby | ore away | cardigan_tucked | wide
[effect SE_WALK_M] [music off fade] [fade]
@33 street night | ore sad walk | cardigan_tucked | wide
[tap]
[fade]
@34 residential night | ore away distant | cardigan_tucked distant
[tap]
-> 441
